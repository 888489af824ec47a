// Aiming a head or an arm. Call these after updateBones: they bend the pose of this frame only.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// Turns one node, and all that hangs from it, about an axis of its own. A node that the model lacks is ignored.
void rotateBone(Instance* self, int node, const RwV3d& axis, float degrees);

// Pitches the node toward the hero. It takes the sine of the pitch for its tangent, so it never bends beyond 45
// degrees.
void tilt2Face(Instance* self, int node, const RwV3d& axis);

// Pitches the node toward a point.
void rotObjBoneTowardPoint(Instance* self, int node, const RwV3d& axis, const RwV3d& point);
