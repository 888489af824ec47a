// How a spider walks, turns and aims.
#pragma once

#include "script/instance.h"

RwV3d spiderForward(const Instance* self);

// The turn in degrees, the short way round, after which its back is toward `direction`.
float spiderTurnAwayFrom(const Instance* self, const RwV3d& direction);

// One step along the floor or the ceiling. At an edge or a wall it turns on the spot instead.
void spiderAiMove(Instance* self);

// Turns a little toward the hero and points the gun at his height.
void spiderAimAtHero(Instance* self);
