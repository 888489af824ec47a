// The turrets that guard a key shield. One without a shield of its colour never wakes.
#pragma once

#include "worlds/factory/refinery/robot_key.h"

struct Raygun {
    RwV3d rayHome;  // between frames its position is a little above this, for shots to home on
    KeyColour rayColour = KeyColour::Blue;
    InstanceRef rayBarrel;
    int rayCooldown = 0;
    int rayHitPoints = 10;
    InstanceRef rayShield;
    int rayWait = 600;  // frames after the level's start
};

void dffSetup_raygun(KeyColour colour);
void initRaygun(int slot, KeyColour colour);
void raygunCode(Instance* self);
