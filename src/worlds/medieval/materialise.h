// An object that is conjured out of thin air, in a series of echoes.
#pragma once

#include "platform/engine/vector.h"

// Makes the first of `count` copies of a catalogue type and returns its slot. That one stays if asked to.
int animeSpawn(int model, const RwV3d& pos, int count, bool keepWhenDone, float yaw);
void objSpawnCode(Instance* self);
