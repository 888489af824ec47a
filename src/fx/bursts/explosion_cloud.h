// Clouds of puffs that shoot out of a point, slow down and fade. A puff is 5 to 15 times `size`.
#pragma once

#include "script/instance.h"

// Of fire; of any texture; and of any texture and colour.
void createExplosionCloud(const RwV3d& position, int count, float size);
void createExplosionCloud2(const RwV3d& position, int count, RwTexture* texture, float size);
void createExplosionCloud3(const RwV3d& position, int count, RwTexture* texture, RwRGBA colour, float size);

void explosionCloudCode(Instance* self);
