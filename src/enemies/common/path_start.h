// Where an enemy that walks the waypoint graph begins.
#pragma once

#include <string>

struct Instance;

// Filled by "firstAINode:", on whatever object is being placed.
struct PathStart {
    std::string aiPathName;  // empty for none
};

// Whether the placement has named a start node.
bool hasPath(const Instance* self);

// The destroy callback of those that own nothing but the name.
void free_IDT_PATH_START_code(Instance* self);
