// What the hero collects by flying through it.
#pragma once

#include "script/instance.h"

struct Pickup {
    float effectRadius = 0.0f;  // how far the content moves
    InstanceRef companionInst;  // the content; the power pickup's glow
    InstanceRef carrierInst;    // whose position it copies
    int respawnFrames = 0;
    int hideTimer = 0;
};

// All of a power pickup's frame except its collection: counts down while it is hidden, else follows its carrier,
// keeps its glow on itself and, in view, moves its sparks. True when it was in view. The upgrade screen's icon is
// such a pickup.
bool animatePowerPickup(Instance* pickup);

// The ammunition that one pickup gives and the most that pickups fill up to, set for each level by difficulty.
inline int PICK_GRAB = 0;
inline int PICK_MAX = 0;
