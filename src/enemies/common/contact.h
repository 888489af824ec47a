// An enemy's body against the hero's.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// Pushes a point sideways out of an upright cylinder as tall as the enemy's box. True when it was inside.
bool pushOutOfBody(RwV3d& point, const Instance* self, float radius);

// Hurts the hero if he is nearer than the range, unless he is ramming.
void hurtHeroOnTouch(Instance* self, float range);
