// The small crank boxes round the jack-in-the-box. Each lies hidden under a clown's tent.
#pragma once

#include <array>

#include "script/instance.h"

inline constexpr int kSmallJackBoxes = 8;

using SmallBoxes = std::array<InstanceRef, kSmallJackBoxes>;

// Finds the boxes, gives each its crank, and hides them all.
SmallBoxes findSmallBoxes();

// Brings the first box within the range of the point to light.
void armSmallBoxNear(const RwV3d& point, float range);

// One frame of a box: once shot, it winds down and bursts. True in the frame in which it is shot.
bool runSmallBox(Instance* box);
