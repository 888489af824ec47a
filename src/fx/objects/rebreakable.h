// Small things that break in a puff under the hero's shots, take their neighbours along, and come back unseen.
#pragma once

#include "script/instance.h"

struct Rebreakable {
    int fullHitPoints = 1;
    int hitPoints = 1;
    int breakDelay = 0;  // frames until a neighbour's break reaches it
    bool standing = true;
    OwnedPointer<int> breakCounter;  // for a game that counts its breaks
};

void instSetup_rebreakableObj(int slot);
void rebreakableObj_code(Instance* self);
