// A wavering beam from a character's hand to a target.
#pragma once

#include "script/instance.h"

// Aims at `target`, or else at `endPoint`. A target that is reached is given `targetCode`. `frame` may be null.
// `endPoint` is read every frame: it has to be a global or belong to the shooter.
// False when the line is blocked, when there is nothing to aim at, or when no beam could be made.
bool createPlasmaPulse(Instance* shooter, RwFrame* frame, Instance* target, const RwV3d* endPoint, RwRGBA colour,
                       int holdTime, InstanceCode targetCode, float phaseRate, float baseWidth, float waveWidth);

void plasmaPulseCode(Instance* self);
