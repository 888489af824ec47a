// Puffs that drift off, slow down and fade: the dust of the robot's treads and the smoke of its missiles.
#pragma once

#include "script/particles.h"

void addTreadDust(Instance* pool, const RwV3d& point, const RwV3d& direction);
void addMissileSmoke(Instance* pool, const RwV3d& point, const RwV3d& direction);

// One frame of a pool of either.
void treadDustCode(Instance* pool);
