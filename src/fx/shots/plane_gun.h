// The tracer of a machine gun: a short streak that flies straight, with a flash at the muzzle.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// `direction` is a unit vector; `length` and `size` are the streak's.
void firePlaneGun(const RwV3d& position, const RwV3d& direction, float length, float size);
void planeGunCode(Instance* self);
