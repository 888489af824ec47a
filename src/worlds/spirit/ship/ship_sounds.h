// The creaking timbers and rattling hooks of the ghost ship.
#pragma once

#include "platform/engine/vector.h"

// Creaks about every `period` frames while the camera is within `range`.
void init_CreakSound(const RwV3d& pos, int period, float range, float volume, float fadeOff);

void init_HookSound();
