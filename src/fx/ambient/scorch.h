// Scorch marks on the ground and the walls, all in the level's one pool.
#pragma once

#include "script/instance.h"

// Bits of `phases`. A mark with neither stays as it is.
inline constexpr int kBurnCools = 0x1;  // to black
inline constexpr int kBurnFades = 0x2;  // once it is cool

// Lays a mark on a surface, pushing out the oldest if need be, and lifts `position` just off it. Returns the pool, or
// null when the level has none.
Instance* createBurn(RwV3d& position, const RwV3d& normal, RwTexture* texture, int phases, RwRGBA colour, float size);

void spotsCode(Instance* pool);
