// A bounding sphere for every triangle of the object geometries queried most recently, to reject most of them cheaply.
#pragma once

#include "platform/engine/fwd.h"
#include "platform/engine/vector.h"

struct TriSphere {
    RwV3d centre;  // in the model's space
    float radius = 0.0f;
};

// One sphere for each triangle of the atomic's geometry, good for this frame. Null when all 32 entries have been used
// in this frame already.
const TriSphere* add_atomic_to_sphere_cache(RpAtomic* atomic);

void close_sphere_cache();
