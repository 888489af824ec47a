// Chips that are thrown out of a point, spin, fall and fade together.
#pragma once

#include "script/instance.h"

// `fadeStep` is the alpha lost in a frame. With `upward`, none starts by moving down.
void createSpriteDebris(const RwV3d& position, RwTexture* texture, int fadeStep, int count, bool upward, float size,
                        float speed, float spin);
void spriteDebrisCode(Instance* self);
