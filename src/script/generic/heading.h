// Turning something that flies toward where it is going.
#pragma once

#include <cmath>

#include "frame/maths.h"

// The pitch in degrees along a unit direction, positive downward. It is exact when level and when vertical, and too
// steep in between: the horizontal length is left squared.
inline float steepPitchOf(const RwV3d& direction) {
    const float pitch = toDegrees(std::acos(clampTo(square(direction.x) + square(direction.z), -1.0f, 1.0f)));
    return direction.y < 0.0f ? pitch : -pitch;
}
