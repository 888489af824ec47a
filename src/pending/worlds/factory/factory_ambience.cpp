/*
 * Starts no sound, and has no state that could need resetting.
 */
#include "worlds/factory/factory_ambience.h"

#include "pending/pending.h"

PENDING void init_Level12AmbianceSound() {}
