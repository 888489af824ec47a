// The bounding box and radius of a new instance.
#pragma once

#include "platform/engine/fwd.h"

// The box round every atomic of the instance's clump and the origin, and the radius from it.
void getBound(int slot);

// The radius from the box: the distance of its farther corner.
void getBoundRad(int slot);

// The atomic that instances of a model are cloned from; null for an empty clump.
RpAtomic* GetFirstAtomic(RpClump* clump);
