/*
 * Creates no object and answers -1, which callers must not use as an index.
 */
#include "worlds/factory/halo_light.h"

#include "pending/pending.h"

PENDING int create_halo_object(const RwV3d&, int, int, int, int) { return -1; }
