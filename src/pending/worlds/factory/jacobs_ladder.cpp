/*
 * Drops the flag and the four floats without touching the instance.
 */
#include "worlds/factory/jacobs_ladder.h"

#include "pending/pending.h"

PENDING void jladder_PropsSetup(Instance*, bool, float, float, float, float) {}
