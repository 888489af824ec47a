// Air blown by a fan, and energy climbing round a generator. Each reads its owner's record below every frame, so the
// owner steers it by writing there. Both go with their owner.
#pragma once

#include "script/instance.h"

// On the fan.
struct FanPower {
    float fanSpeed = 0.0f;  // below 0.3 the specks die out
};

// On the generator, from initGeneratorFunnelParts.
struct FunnelShape {
    float funnelHeight = 0.0f;
    float funnelWidth = 0.0f;  // a factor on each funnel's radius
};

// Specks that leave the fan's disc along its at vector. Give the fan its speed first. Returns the slot, or kNoSlot.
int initBlowingParts(Instance* fan, int count, RwTexture* texture, float lifeScale, float sizeScale);
void blowingParticleCode(Instance* specks);

// Returns the slot, or kNoSlot.
int initGeneratorFunnelParts(Instance* generator, RwTexture* texture, int count, int lifeFrames, RwRGBA colour,
                             float height, float size, float radius);
void generatorFunnelParticleCode(Instance* self);
