// The bubble round a robot key. It swells and fades once the last raygun of its colour is destroyed.
#pragma once

#include "worlds/factory/refinery/robot_key.h"

struct KeyShield {
    KeyColour shieldColour = KeyColour::Blue;
    InstanceRef shieldKey;
    bool shieldStarted = false;  // its rayguns have had a frame in which to report
    int shieldGuards = 0;
    int shieldFade = -1;  // frames left; -1 while it stands
};

void dffSetup_keyShield(KeyColour colour);

// Its key has to be placed before it.
void initKeyShield(int slot, KeyColour colour);
void keyShieldCode(Instance* self);
