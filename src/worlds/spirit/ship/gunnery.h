// What the ghost ship's guns share: the turn to fire, the shudder before a shot and the kick after it.
#pragma once

#include "platform/engine/matrix.h"
#include "script/instance.h"

// Every gun that runs counts it down, and a gun may only start a shot below 0. So the more are awake, the faster they
// take turns.
inline float cannonLinkTimer = 0.0f;

struct GunMotion {
    float recoilOffset = 0.0f;  // how far the barrel is pushed back
    float recoilSpeed = 0.0f;
    float windUpTimer = 0.0f;
    RwV3d shake;

    // One frame of each. True on the last.
    bool windUp();
    bool recoil();

    void startRecoil(float speed) {
        recoilOffset = 0.0f;
        recoilSpeed = speed;
    }
};

// The barrel's matrix, moved to a point of the barrel.
RwMatrix muzzleMatrix(const Instance* barrel, const RwV3d& muzzleOffset);

// A model without any code, for its creator to throw. Returns its slot, or kNoSlot.
int initCannonball(const RwV3d& pos, int tocIndex);
