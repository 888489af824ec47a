// The powder kegs that the pirate captain throws, and that the hero rams back.
#pragma once

#include "script/instance.h"

struct CaptainKeg {
    RwV3d velocity;
    float gravity = 0.0f;
    float life = 0.0f;    // frames
    InstanceRef thrower;  // the captain, or the hero once he has returned it
    int sparkleCount = 0;
    InstanceRef owner;
};

// Makes one in the captain's hand; null when it cannot be made.
Instance* createCaptainKeg(Instance* captain);

// While it is held; the throw, which leads the hero; and in flight.
void throwKegCode(Instance* self);
void fireCarryKeg(Instance* self);
void carryKegLaunchCode(Instance* self);
