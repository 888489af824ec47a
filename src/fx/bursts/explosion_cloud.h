// Clouds of puffs that swell and fade.
#pragma once

#include "script/instance.h"

void createExplosionCloud(const RwV3d& position, int count, float size);
void createExplosionCloud2(const RwV3d& position, int count, RwTexture* texture, float size);
