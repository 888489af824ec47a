// A wavering beam from a character's hand to a target.
#pragma once

#include "script/instance.h"

// Aims at `target`, or else at `endPoint`. A target that is reached is given `targetCode`. `frame` may be null.
// False when the line is blocked, or when there is nothing to aim at.
bool createPlasmaPulse(Instance* shooter, RwFrame* frame, Instance* target, const RwV3d* endPoint, RwRGBA colour,
                       int holdTime, InstanceCode targetCode, float phaseRate, float baseWidth, float waveWidth);
