// Casting a segment through the level. "Objects" are the models whose atomics take part in collision tests; they are
// only ever hit from the front. A segment of no length hits nothing.
#pragma once

#include "platform/engine/intersection.h"

struct Instance;

// Whether the segment touches the world, from either side.
bool line_check(const RwV3d& start, const RwV3d& end);

// The nearest point at which it does, or `end`, into `out`: for the world, or the world and the objects.
bool line_hit(RwV3d& out, const RwV3d& start, const RwV3d& end);
bool line_hit_all(RwV3d& out, const RwV3d& start, const RwV3d& end);

// Cuts the segment short at the first surface of the world or an object that faces it. The triangle is good until the
// next call; null when nothing was hit.
const RpCollisionTriangle* line_collide(const RwV3d& start, RwV3d& end);

// The same, naming the object that was hit; null for the world.
bool line_collideReturnObject(Instance*& owner, const RwV3d& start, RwV3d& end);

// Moves a point from `start` toward `end`, along whatever it meets, and leaves it in `end`. True when it slid.
bool slide_line(const RwV3d& start, RwV3d& end);

// Moves a ball by `vel`, off whatever it meets; each bounce keeps `restitution` of the speed. True when it bounced.
bool bounce_sphere(RwV3d& pos, RwV3d& vel, float radius, float restitution);
