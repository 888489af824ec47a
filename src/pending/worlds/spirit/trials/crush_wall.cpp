/*
 * An empty code, so the wall stays as it was placed.
 */
#include "worlds/spirit/trials/crush_wall.h"

#include "pending/pending.h"

PENDING void crushWallCode(Instance*) {}
