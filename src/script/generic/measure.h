// Distances and angles between points and objects. Angles are in degrees.
#pragma once

#include "platform/engine/vector.h"
#include "script/instance.h"

inline float vecRange(const RwV3d& a, const RwV3d& b) { return RwV3dLength(a - b); }
inline float objRange(const Instance* a, const Instance* b) { return vecRange(a->pos, b->pos); }

// How far `from` has to turn to face `to`, in (-180, 180].
float relAng(const Instance* from, const Instance* to);

// x modulo m in [0, m), to four decimals.
float posmod(float x, float m);

// The distance of a point from the line through `origin` along the unit vector `direction`.
float pointLineDist(const RwV3d& origin, const RwV3d& direction, const RwV3d& point);

// The velocity v after it bounces off a surface with the given unit normal, undamped.
RwV3d bounceVector(const RwV3d& normal, const RwV3d& v);

// A step of the given length along the instance's heading.
RwV3d makeMove(const Instance* self, float speed);
