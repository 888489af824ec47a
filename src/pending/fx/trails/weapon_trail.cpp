/*
 * An empty code that leaves its trail instance as it was.
 */
#include "fx/trails/weapon_trail.h"

#include "pending/pending.h"

PENDING void trailCode(Instance*) {}
