/*
 * Does nothing to the pickup and answers false on each call.
 */
#include "fx/pickups/pickup.h"

#include "pending/pending.h"

PENDING bool animatePowerPickup(Instance*) { return false; }
