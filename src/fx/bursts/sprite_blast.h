// A flash: one sprite that grows and fades.
#pragma once

#include "script/instance.h"

// The `sprite` that stands for kSpriteFlash.
inline constexpr int kDefaultFlash = 0;

// Every frame the size becomes size x growthFactor + growthStep.
void createSpriteBlast(const RwV3d& position, int alpha, int fadeStep, int sprite, float size, float growthFactor,
                       float growthStep);
void spriteBlastCode(Instance* self);
