// The creaking timbers and rattling hooks of the ghost ship.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// Creaks about every `period` frames while the camera is within `range`.
void init_CreakSound(const RwV3d& pos, int period, float range, float volume, float fadeOff);

// Rattles and swishes here and there in the hold, while the hero is in it.
void init_HookSound();

void creakSoundUpdate(Instance* self);
void hookSoundUpdate(Instance* self);
