/*
 * An empty code, so the chest does not react through it.
 */
#include "worlds/medieval/chest.h"

#include "pending/pending.h"

PENDING void chestCode(Instance*) {}
