// The guns on deck, a mount and a barrel each, that follow the hero: the rapid mini-gun and the slow cannon.
#pragma once

#include "script/instance.h"
#include "worlds/spirit/ship/gunnery.h"

struct SwivelGun {
    enum class Phase { Ready, WindingUp, Recoiling, Returning, Reloading };

    GunMotion motion;
    Phase phase = Phase::Ready;
    RwV3d homePosition;  // the barrel's pivot
    float reloadTimer = 0.0f;
    InstanceRef barrelIndex;
    int hitPoints = 0;
};

// A mount whose barrel cannot be made stays a piece of scenery.
void script_setupMiniGun(int slot, int barrelType);
void script_setupAutoCannon(int slot, int barrelType);

void miniGunCode(Instance* self);
void autoCannonCode(Instance* self);
