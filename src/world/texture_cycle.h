// Flip-book animation of the world's own surfaces, such as running water and chasing lights.
#pragma once

#include <string_view>

struct Instance;

// Rotates the textures "<baseName>1", "<baseName>2"... (up to 15) among their materials every `period` + 1 frames.
// Null when the instance table is full.
Instance* createBspTextureSwapInst(std::string_view baseName, int period);

void levelAnimateTextures(Instance* self);
