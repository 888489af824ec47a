/*
 * Creates no burst and answers null, so callers must test the result.
 */
#include "worlds/medieval/burst_fade.h"

#include "pending/pending.h"

PENDING Instance* initBurstFade(const RwV3d&, int, int, RwRGBA, float, float, float) { return nullptr; }
