// Boxes, and vectors taken an axis at a time.
#pragma once

#include <span>

#include "platform/engine/vector.h"

// Axis 0 is x, 1 is y, 2 is z.
constexpr float& component(RwV3d& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
constexpr float component(const RwV3d& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

constexpr RwV3d boxCenter(const RwBBox& box) { return (box.sup + box.inf) * 0.5f; }

constexpr void RwBBoxAddPoint(RwBBox& box, const RwV3d& p) {
    box.sup = {p.x > box.sup.x ? p.x : box.sup.x, p.y > box.sup.y ? p.y : box.sup.y, p.z > box.sup.z ? p.z : box.sup.z};
    box.inf = {p.x < box.inf.x ? p.x : box.inf.x, p.y < box.inf.y ? p.y : box.inf.y, p.z < box.inf.z ? p.z : box.inf.z};
}

// The least box around the points; all zero for none.
constexpr RwBBox RwBBoxCalculate(std::span<const RwV3d> points) {
    if (points.empty()) return {};
    RwBBox box{points[0], points[0]};
    for (const RwV3d& p : points) RwBBoxAddPoint(box, p);
    return box;
}

// The faces count as inside.
constexpr bool RwBBoxContainsPoint(const RwBBox& box, const RwV3d& p) {
    return p.x >= box.inf.x && p.x <= box.sup.x && p.y >= box.inf.y && p.y <= box.sup.y && p.z >= box.inf.z &&
           p.z <= box.sup.z;
}

constexpr bool boxesOverlap(const RwBBox& a, const RwBBox& b) {
    return a.inf.x <= b.sup.x && a.sup.x >= b.inf.x && a.inf.z <= b.sup.z && a.sup.z >= b.inf.z && a.inf.y <= b.sup.y &&
           a.sup.y >= b.inf.y;
}
