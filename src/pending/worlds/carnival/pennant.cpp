/*
 * Size and texture number are accepted but not stored on the instance.
 */
#include "worlds/carnival/pennant.h"

#include "pending/pending.h"

PENDING void pFlag_setSize(Instance*, float, float) {}
PENDING void pFlag_setTexID(Instance*, int) {}
