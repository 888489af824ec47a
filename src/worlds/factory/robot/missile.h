// The robot's homing missile. It slides along a rail on its owner for `railFrames` frames, and can be shot down.
#pragma once

#include "script/instance.h"

// The rail's ends are bones of the owner.
void fireMissile(const RwV3d& position, const RwV3d& direction, Instance* owner, RwFrame* railFront, RwFrame* railBack,
                 int railFrames, float maxSpeed, float accel);
void missileCode(Instance* self);
