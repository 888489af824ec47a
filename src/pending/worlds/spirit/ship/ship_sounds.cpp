/*
 * Starts no creak and no hook sound, and keeps no state.
 */
#include "worlds/spirit/ship/ship_sounds.h"

#include "pending/pending.h"

PENDING void init_CreakSound(const RwV3d&, int, float, float, float) {}
PENDING void init_HookSound() {}
