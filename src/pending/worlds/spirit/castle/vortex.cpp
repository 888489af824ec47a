/*
 * Neither the vortex nor its fade does anything when run.
 */
#include "worlds/spirit/castle/vortex.h"

#include "pending/pending.h"

PENDING void vortexCode(Instance*) {}
PENDING void fadeVortexCode(Instance*) {}
