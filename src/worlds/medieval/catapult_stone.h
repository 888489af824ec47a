// A catapult's stone in flight.
#pragma once

#include "script/instance.h"

// Throws the stone along a unit direction, just fast enough for its arc to pass through the target.
void launchStone(Instance* self, const RwV3d& direction, const RwV3d& target);
void stoneLaunchCode(Instance* self);
