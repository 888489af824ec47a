// The motions of a waterfall's three pools. They recycle their particles for ever, along a line in x through the pool's
// position, and stand still out of view or far from the camera.
#pragma once

#include "script/instance.h"

// The effect work of each pool's particles.
struct WaterfallDrop {
    float alpha;
};
struct WaterfallSteam {
    float alpha;
    RwV3d drift;  // per frame and unit of alpha
};
struct WaterfallSplash {
    RwV3d velocity;
};

void waterfallFallCode(Instance* pool);
void waterfallSteamCode(Instance* pool);
void waterfallSplashCode(Instance* pool);
