// Rocks and wreckage that spiral into the vortex under the castle, and come back at its rim.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// `radius` is the rim's. A negative speed turns the other way. Each piece is one to two times `size`.
void initOrbitDebris(int count, const RwV3d& centre, int catalogueIndex, float radius, float speed, float size);

void orbitCode(Instance* self);
