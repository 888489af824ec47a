// Tests between simple shapes, which need no level.
#pragma once

#include <array>

#include "platform/engine/vector.h"

// The distance to the whole line through a and b, not only to the part between them.
float distPtToLine(const RwV3d& point, const RwV3d& a, const RwV3d& b);

// Whether a sphere overlaps the cylinder from `base` to `base` + `axis`.
bool sphereCylinderCollide(const RwV3d& centre, const RwV3d& base, const RwV3d& axis, float sphereRadius,
                           float cylinderRadius);

// Pushes a point sideways out of an upright cylinder. True when it was inside.
bool cyl_collide_obj(RwV3d& point, const RwV3d& centre, float radius, float yMin, float yMax);

// For a point in the triangle's plane.
bool PointWithinTriangle(const RwV3d& point, const std::array<RwV3d, 3>& corners, const RwV3d& normal);

// Whether the point lies straight in front of or behind the triangle, edges included.
bool isOverTriangle(const RwV3d& point, const std::array<RwV3d, 3>& corners, const RwV3d& normal);
