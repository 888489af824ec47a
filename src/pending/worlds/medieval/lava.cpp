/*
 * Makes neither ball nor splat; the ball's creator answers kNoSlot.
 */
#include "worlds/medieval/lava.h"

#include "pending/pending.h"
#include "script/instance.h"

PENDING int createLavaBall(const RwV3d&, const RwV3d&) { return kNoSlot; }
PENDING void createLavaSplat(const RwV3d&, const RwV3d&) {}
