// The pistol-carrying lookouts on the ghost ship's upper deck. They come back when killed, until the hold door is
// blown.
#pragma once

#include "script/instance.h"

struct GunPirate {
    float shotCooldown = 0.0f;  // frames
    RwV3d spawnPos;
    int hitPoints = 0;
    int respawnCount = 0;  // frames until he is back; 0 while alive
};

// He shares the ghost pirate's load step, dffSetup_gPirate.
void instSetup_gunPirate(Instance* self);
void gunPirateCode(Instance* self);
