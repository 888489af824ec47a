// A siege engine that turns toward the hero and lobs stones at him. Its arm is the nearest placed "catapultArm".
#pragma once

#include "script/instance.h"

struct Catapult {
    float armSpeed = 0.0f;  // degrees a frame, while firing
    RwV3d lastStone;        // where the stone was before it was last placed
    RwV3d lastBase;         // where the catapult was then
    InstanceRef arm;
    InstanceRef stone;
    bool armed = false;
    bool firing = false;
    bool lowering = true;
    bool stoneLoading = false;
    int hitPoints = 10;
    int freeze = 0;  // frames left
};

// One reload clock for all catapults. Each of them runs it down, so more catapults fire more often.
inline float catapultLinkTimer = 0.0f;

void initCatapult(Instance* self);
void initCatapultArm(Instance* self);
void catapultCode(Instance* self);
