// A standing flame: a fixed set of sprites that rise, fade and are reborn in a small box, whose half-size is the
// extent.
#pragma once

#include "script/instance.h"

// Makes a placed object a fire.
void instSetup_fire(int slot, int count, float size, float extentX, float extentY, float extentZ);

// Returns the slot of a new one.
int create_fire_inst(const RwV3d& position, int count, float size, float extentX, float extentY, float extentZ);

// Does nothing unless the fire is `visible`: an owner that runs it by hand sets that first.
void fireCode(Instance* self);
