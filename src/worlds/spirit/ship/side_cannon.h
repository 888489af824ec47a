// The cannons that roll out of the hull's gun ports. Only a shot straight down the barrel destroys one.
#pragma once

#include "script/instance.h"
#include "worlds/spirit/ship/gunnery.h"

struct SideCannon {
    enum class Phase { Asleep, RollingOut, Ready, WindingUp, Recoiling, Closing, Blown, Finished };

    GunMotion motion;
    Phase phase = Phase::Asleep;
    float closeAngle = 0.0f;  // frames of closing left
    float portClosedAngle = 0.0f;
    float portAngle = 0.0f;
    float fireTimer = 0.0f;
    InstanceRef barrelIndex;
    InstanceRef portIndex;  // the nearest lid
    bool placed = false;
};

void script_setupSideCannon(int slot, int barrelType);
void sideCannonCode(Instance* self);
