/*
 * Empty draw codes: an instance that uses one of them draws nothing through it.
 */
#include "fx/draw/special.h"

#include "pending/pending.h"

PENDING void rain_drawcode(Instance*) {}
PENDING void string_particles_drawcode(Instance*) {}
PENDING void spot_drawcode(Instance*) {}
