// Flags and sails: a small grid of points, held together by springs and blown about by a wandering wind.
#pragma once

#include "script/instance.h"

// A flag hangs from its pole edge, and is shaded by the sun.
void instSetup_FlapFlag(int slot, float width, float height);
void flappingFlagCode(Instance* self);

// A sail hangs from its top edge, along the x axis.
void instSetup_FlapSail(int slot, float width, float height);
void cheapFlappingFlagCode(Instance* self);

// Lets a sail drift down and away.
void releaseSail(Instance* sail);
