/*
 * Draws and creates nothing; callers get no result to check.
 */
#include "fx/ambient/lightning.h"

#include "pending/pending.h"

PENDING void gen_lightning(const RwV3d&, const RwV3d&, int, int, bool, float, float, float, float, float) {}
PENDING void gen_fadeGlow(const RwV3d&, int, int) {}
