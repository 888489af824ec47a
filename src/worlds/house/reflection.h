// What makes a rippling surface look wet: its picture is mapped by where it reflects the view.
#pragma once

#include "platform/engine/vector.h"

// The line of sight mirrored about a unit normal, with each axis taken from -1..1 to 0..1.
inline RwV3d reflectionCoords(const RwV3d& sight, const RwV3d& normal) {
    return uniform(0.5f) + 0.5f * unit(2.0f * dot(normal, sight) * normal - sight);
}
