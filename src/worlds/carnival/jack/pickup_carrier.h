// Floats a boss's pickup to a point, and takes it away after a while.
#pragma once

#include "script/instance.h"

// The `clip` of a pickup that is being carried.
inline constexpr int kClipCarried = 999;

// The creator fills the record.
struct PickupCarrier {
    int lingerFrames = 0;
    int travelFrames = 0;
    InstanceRef pickup;
    RwV3d goal;
};

void pickupCarrierCode(Instance* self);

// Makes a pickup where the carrier is, for it to carry. If none can be made, the carrier is deleted.
void loadPickupCarrier(Instance* carrier, int pickupType);
