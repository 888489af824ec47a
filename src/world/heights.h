// Heights of the ground. These never fail: a cast that meets nothing answers as if it had gone twice as far, so a
// height far below the point means that there is no ground.
#pragma once

#include "platform/engine/vector.h"

// Straight down to the bottom of the world's box: through the world, or through the world and the objects.
float get_hi(const RwV3d& point);
float get_hi_all(const RwV3d& point);

// No further down than `depth`.
float get_short_hi(const RwV3d& point, bool withObjects, float depth);

// Where a slanting cast meets the world. It leaves `direction` pointing downward, as long as the world's diagonal.
float get_vector_hi(const RwV3d& point, RwV3d& direction);

// Whether any of the world lies straight above the point. The ground that the point rests on does not count.
bool check_ceiling(const RwV3d& point);
