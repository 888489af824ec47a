// Where an enemy that walks the waypoint graph begins.
#pragma once

#include <string>

// Filled by "firstAINode:", on whatever object is being placed.
struct PathStart {
    std::string aiPathName;  // empty for none
};
