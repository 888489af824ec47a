/*
 * An empty code: running it leaves the house instance unchanged.
 */
#include "worlds/house/house.h"

#include "pending/pending.h"

PENDING void houseCode(Instance*) {}
