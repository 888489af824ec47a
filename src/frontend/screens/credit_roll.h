// The lines of the credits, and where each stands on the roll.
#pragma once

#include <string>
#include <vector>

struct CreditLine {
    int y = 0;
    std::string text;
    float scale = 1.0f;
    bool isLogo = false;
};

// With `ending`, the roll goes on to thank the player and, at 100 %, to give away the bookcase's secret.
std::vector<CreditLine> creditRoll(bool ending);
