// Flip-book animation on a model whose materials carry the textures PREFIX1, PREFIX2 and so on, up to 14.
#pragma once

#include <string_view>

#include "script/instance.h"

// Creates the controller that passes the textures round on its first frame and then every period + 1 frames. Null when
// no slot is free.
Instance* createObjTextureSwapInst(Instance* target, std::string_view prefix, int period);

void objAnimateTextures(Instance* self);
