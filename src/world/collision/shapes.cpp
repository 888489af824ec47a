/*
 * Answers distance, overlap and containment questions from the given vectors alone, mostly by
 * splitting an offset into a part along an axis or normal and a part across it.
 */
#include "world/collision/shapes.h"

#include "frame/maths.h"

float distPtToLine(const RwV3d& point, const RwV3d& a, const RwV3d& b) {
    const RwV3d along = unit(b - a);
    const RwV3d offset = point - b;
    return RwV3dLength(offset - along * dot(offset, along));
}

bool sphereCylinderCollide(const RwV3d& centre, const RwV3d& base, const RwV3d& axis, float sphereRadius,
                           float cylinderRadius) {
    if (RwV3dDistance(centre, base + axis * 0.5f) > RwV3dLength(axis) * 0.5f + sphereRadius) return false;

    // On the axis itself, rounding can take the square below zero.
    const RwV3d offset = centre - base;
    // The square of the offset less that of its part along the axis leaves the squared distance
    // from the axis: with an upright axis, (3, 4, 0) gives 25 - 16 = 9, a distance of 3.
    const float squaredDistance = lengthSquared(offset) - square(dot(offset, unit(axis)));
    return std::sqrt(std::fmax(squaredDistance, 0.0f)) < cylinderRadius + sphereRadius;
}

bool cyl_collide_obj(RwV3d& point, const RwV3d& centre, float radius, float yMin, float yMax) {
    if (point.y <= yMin || point.y >= yMax) return false;

    RwV3d outward = horizontal(point - centre);
    const float distance = RwV3dNormalize(outward);
    if (distance >= radius) return false;
    if (distance == 0.0f) outward = kAxisX;  // from the very middle, any way out will do

    // The height stays as it was; only x and z move, to the cylinder's wall.
    point.x = centre.x + outward.x * radius;
    point.z = centre.z + outward.z * radius;
    return true;
}

// Flattens the triangle along its normal's main axis and counts the edges that a ray from the point crosses.
bool PointWithinTriangle(const RwV3d& point, const std::array<RwV3d, 3>& corners, const RwV3d& normal) {
    // Dropping the normal's largest component keeps the flattened triangle from collapsing into a
    // line.
    const RwV3d size{std::fabs(normal.x), std::fabs(normal.y), std::fabs(normal.z)};
    const auto flatten = [&](const RwV3d& v) -> RwV2d {
        if (size.z > size.y && size.z > size.x) return {v.x, v.y};
        if (size.y > size.x) return {v.x, v.z};
        return {v.z, v.y};
    };

    const RwV2d p = flatten(point);
    bool inside = false;
    for (int i = 0; i < 3; ++i) {
        const RwV2d a = flatten(corners[i]);
        const RwV2d b = flatten(corners[(i + 2) % 3]);
        // Each edge includes its lower end but not its upper one, so a ray through a shared corner
        // is not counted twice. A level edge never spans, which keeps the division below from
        // being by zero.
        const bool spans = (a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y);
        if (spans && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool isOverTriangle(const RwV3d& point, const std::array<RwV3d, 3>& corners, const RwV3d& normal) {
    const auto isInsideEdge = [&](const RwV3d& from, const RwV3d& to) {
        // The cross product points inward only if the corners run counterclockwise around the
        // normal. Height above the plane adds nothing to the dot product, so the point need not
        // lie in the plane.
        return dot(cross(normal, to - from), point - from) >= 0.0f;
    };
    return isInsideEdge(corners[0], corners[1]) && isInsideEdge(corners[1], corners[2]) &&
           isInsideEdge(corners[2], corners[0]);
}
