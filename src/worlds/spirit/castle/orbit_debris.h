// Rocks and wreckage that spiral into the vortex under the castle.
#pragma once

#include "platform/engine/vector.h"

void initOrbitDebris(int count, const RwV3d& centre, int catalogueIndex, float radius, float speed, float size);
