// A still patch of mist that thins toward its rim.
#pragma once

#include "platform/engine/vector.h"

// `alpha` (0..1) is that of a puff in the middle. A `density` of 1 is a hundred puffs to the square unit.
void create_fog_inst(const RwV3d& pos, bool followGround, float radius, float alpha, float spin, float size,
                     float density);
