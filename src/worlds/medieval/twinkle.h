// The glint that shows now and then on something worth picking up.
#pragma once

#include "platform/engine/fwd.h"
#include "script/instance.h"

// A star that fades in for 8 frames and out for 16. Null when no slot is free.
Instance* createTwinkleEffect(const RwV3d& position, int red, int green, int blue, float size);
void twinkleEffectCode(Instance* self);

// A random vertex of the model, in the model's space and in the world. Each takes one draw.
RwV3d randomVertexOf(const RpAtomic* model);
RwV3d getRandomPointFromAtomic(const RpAtomic* model);
