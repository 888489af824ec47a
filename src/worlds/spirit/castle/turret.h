// Turrets that circle the world's middle and shove the hero aside. Other orbiting objects near one ride on it.
#pragma once

#include "script/instance.h"

// The orbit radius of a rider.
inline constexpr float kRidingOrbit = -1.0f;

void initTurret(Instance* self);
void turretCodeFirstFrame(Instance* self);
void turretCode(Instance* self);
