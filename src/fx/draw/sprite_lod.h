// A flat picture that stands in for a model far from the camera.
#pragma once

#include "script/instance.h"

// Takes over the owner's render mode, and goes when the owner does. The sprite's size is the factor times the owner's
// x scale.
void initSpriteLod(Instance* owner, RwTexture* texture, float heightOffset, float sizeFactor, float switchDistance);
void spriteLodCode(Instance* self);
