// An object that is conjured out of thin air, in a series of echoes.
#pragma once

#include "script/instance.h"

// Makes a copy of a catalogue type, which `count` echoes follow, and returns its slot. That one stays if asked to.
int animeSpawn(int model, const RwV3d& pos, int count, bool keepWhenDone, float yaw);
void objSpawnCode(Instance* self);
