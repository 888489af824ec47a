// Lava, and what it throws up.
#pragma once

#include "platform/engine/vector.h"

// Returns the ball's slot, or kNoSlot.
int createLavaBall(const RwV3d& position, const RwV3d& velocity);

void createLavaSplat(const RwV3d& position, const RwV3d& velocity);
