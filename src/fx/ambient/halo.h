// Coronas that fade when the world hides them.
#pragma once

#include "script/instance.h"

// Returns the slot of a new pool of halos, or kNoSlot.
int create_halo_inst(int capacity);
