// The four cannons round the jack-in-the-box. They start sunk in the ground, and each rises in two steps.
#pragma once

#include <array>

#include "script/instance.h"

inline constexpr int kMovingCannons = 4;

using MovingCannons = std::array<InstanceRef, kMovingCannons>;

// Finds them, and sinks them.
MovingCannons findMovingCannons();

// These ignore a missing cannon.
void raiseCannon(Instance* cannon);
void moveCannon(Instance* cannon);
void fireCannon(Instance* cannon);

// Where a spirit blast loads it.
RwV3d cannonFuse(Instance* cannon);

// Whether a blast has just reached the fuse. Plain ice does not light it.
bool catchesSpiritBlast(Instance* cannon);

// One frame of a loaded cannon's fuse.
void burnFuse(Instance* cannon);
