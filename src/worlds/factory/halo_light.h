// A halo that stands by itself, made by "add_halo:".
#pragma once

#include "platform/engine/vector.h"

// Returns its slot, or kNoSlot.
int create_halo_object(const RwV3d& pos, int red, int green, int blue, int alpha);
