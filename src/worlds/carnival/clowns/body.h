// What the fairground's clowns and the big top's acrobats have in common.
#pragma once

#include <string_view>

struct Instance;

inline constexpr std::string_view kClownFolder = "MODELS/CARNIVAL/BADDIES/CLOWN/";

// While the clown is in view, the hero cannot fly through him.
void keepHeroOutOfClown(const Instance* clown);
