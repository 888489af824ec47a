/*
 * Tells whether an object carries a start node's name, and empties that name on destruction.
 */
#include "enemies/common/path_start.h"

#include "script/instance.h"

bool hasPath(const Instance* self) {
    const auto* start = findRecord<PathStart>(self);
    return start && !start->aiPathName.empty();
}

void free_IDT_PATH_START_code(Instance* self) {
    if (auto* start = findRecord<PathStart>(self)) start->aiPathName.clear();
}
