// Where the hero could get to by flying, in the level as it stands.
#pragma once

#include "platform/engine/vector.h"

// Whether there is a way, under the sky and round the world and its solid objects, to within reach of `to`.
bool canFly(const RwV3d& from, const RwV3d& to);
