/*
 * Creates nothing and answers kNoSlot, so callers must accept that result.
 */
#include "fx/ambient/halo.h"

#include "pending/pending.h"

PENDING int create_halo_inst(int) { return kNoSlot; }
