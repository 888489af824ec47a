/*
 * Plays no sound, and leaves the toggled object as it was.
 */
#include "worlds/carnival/rides.h"

#include "pending/pending.h"

PENDING void lvl6_objB_switchWasToggled_playSound(Instance*) {}
