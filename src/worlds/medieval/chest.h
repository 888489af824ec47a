// The treasure chest.
#pragma once

struct Instance;

// What a chest holds. "chestGems:" replaces the counts of its setup.
struct ChestGems {
    int greenGems = 0;
    int blueGems = 0;
    int redGems = 0;
    int yellowGems = 0;

    int value() const { return greenGems + 2 * blueGems + 5 * redGems + 10 * yellowGems; }
};

void chestCode(Instance* self);
