// Spheres against the level: overlap tests, sweeps and push-outs.
#pragma once

#include "platform/engine/intersection.h"

struct Instance;

// Whether the sphere touches the world, from either side.
bool sphere_check(const RwV3d& centre, float radius);

// Whether it touches the front of the world or of an object.
bool collidingPoly(const RwV3d& centre, float radius);

// If it does, moves it by `push` along the mean normal of what it touches.
bool multiPolyPush(RwV3d& centre, float radius, float push);

// Moves a sphere from `start` toward `end`, sliding along the world and the objects, and leaves its centre in `end`.
// True when it touched anything.
bool collide_obj(const RwV3d& start, RwV3d& end, float radius);

// The same, stopping at the first touch. The triangle is good until the next call; null when the way is clear.
const RpCollisionTriangle* collide_obj_straight(const RwV3d& start, RwV3d& end, float radius);

// Pushes a sphere out of one object in up to `passes` steps and returns how many it took. `out` always gets a centre.
int collision_sphereVsAtomic(Instance* object, const RwV3d& centre, int passes, RwV3d& out, float radius);

// Whether the sphere touches the object; `out` then gets the first such triangle, in the model's space.
bool collideAtomObj(Instance* object, const RwV3d& centre, RpCollisionTriangle& out, float radius);
bool collideAtomObj(Instance* object, const RwV3d& centre, float radius);
