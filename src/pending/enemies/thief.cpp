/*
 * Hands out nothing, and yields to a strong definition when linked.
 */
#include "enemies/thief.h"

#include "pending/pending.h"

PENDING void level4GiveKeysToThieves(int) {}
