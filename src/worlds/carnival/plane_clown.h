// A clown in a small propeller plane. He wanders round his home or along the waypoints, now and then chases and
// strafes the hero, and crashes when shot down.
#pragma once

#include "script/instance.h"

void dffSetup_planeClown();

// The counter, if any, loses 1 when the plane goes.
void instSetup_planeClown(int slot, OwnedPointer<int> aliveCounter = {});

void planeClownCode(Instance* self);
void planeClownDestroy(Instance* self);
