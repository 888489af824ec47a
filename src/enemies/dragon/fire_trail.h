// The flames that mark a swimming dragon's path, and flare into a ring where it surfaces.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// It burns at the height of `pos`. Null when none can be made; the two calls after it ignore a null trail.
Instance* createFireTrail(const RwV3d& pos);

// The trail erupts a second after its last flame was laid.
void layTrailFlame(Instance* trail, const RwV3d& pos);

// Lets the ring die down.
void breakUpFireTrail(Instance* trail);

void fire_trail_code(Instance* self);
