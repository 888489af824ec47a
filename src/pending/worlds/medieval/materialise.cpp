/*
 * Spawns nothing and answers -1, which callers must not use as an index.
 */
#include "worlds/medieval/materialise.h"

#include "pending/pending.h"

PENDING int animeSpawn(int, const RwV3d&, int, bool, float) { return -1; }
