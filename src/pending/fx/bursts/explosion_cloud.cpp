/*
 * Both forms return without creating anything, whatever position or texture they get.
 */
#include "fx/bursts/explosion_cloud.h"

#include "pending/pending.h"

PENDING void createExplosionCloud(const RwV3d&, int, float) {}
PENDING void createExplosionCloud2(const RwV3d&, int, RwTexture*, float) {}
