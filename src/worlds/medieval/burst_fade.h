// A ball of light that spins, grows and fades.
#pragma once

#include "script/instance.h"

struct BurstFade {
    RwV3d burstSpin;  // pitch, yaw and roll per frame
    float burstGrowth = 0.0f;
    int alphaStep = 0;
    InstanceRef followTarget;  // for its creator to set
};

// Every flash starts at the same alpha, whatever `alpha` asks for. `alphaStep` is negative. Null when none can be made.
Instance* initBurstFade(const RwV3d& pos, int alpha, int alphaStep, RwRGBA tint, float scale, float growth, float spin);

void burstFadeCode(Instance* self);
