// The final boss's slow blue orb, which bends toward its target.
#pragma once

#include "script/instance.h"

// Without a target it flies straight and hurts nobody.
void shootLightBall(const RwV3d& position, const RwV3d& direction, Instance* target, float speed);
void lightBallCode(Instance* self);
