// Halving a set of triangles in space: the step that both the plane tree and the collision tree are built from.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/geometry.h"

struct BoxedTriangle {
    RwBBox box;
    RwV3d center;
    int index;
};

inline std::vector<BoxedTriangle> boxTriangles(const RpGeometry& geometry) {
    std::vector<BoxedTriangle> boxed;
    boxed.reserve(geometry.triangles.size());
    for (const RpTriangle& triangle : geometry.triangles) {
        const auto [a, b, c] = triangle.vertIndex;
        const RwV3d corners[] = {geometry.vertices[a], geometry.vertices[b], geometry.vertices[c]};
        const RwBBox box = RwBBoxCalculate(corners);
        boxed.push_back({box, boxCenter(box), static_cast<int>(boxed.size())});
    }
    return boxed;
}

inline RwBBox boxAround(std::span<const BoxedTriangle> triangles) {
    if (triangles.empty()) return {};
    RwBBox box = triangles[0].box;
    for (const BoxedTriangle& triangle : triangles) {
        RwBBoxAddPoint(box, triangle.box.sup);
        RwBBoxAddPoint(box, triangle.box.inf);
    }
    return box;
}

struct TriangleSplit {
    int axis;
    std::span<BoxedTriangle> left;
    std::span<BoxedTriangle> right;
};

// Reorders the triangles into a lower and an upper half along the axis on which they are most spread out.
// Ties go by index, so which half a triangle is in does not depend on the library's algorithm.
inline TriangleSplit splitTriangles(std::span<BoxedTriangle> triangles) {
    RwBBox centers{triangles[0].center, triangles[0].center};
    for (const BoxedTriangle& triangle : triangles) RwBBoxAddPoint(centers, triangle.center);
    const RwV3d spread = centers.sup - centers.inf;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;

    const std::size_t half = triangles.size() / 2;
    std::ranges::nth_element(triangles, triangles.begin() + half, {}, [axis](const BoxedTriangle& triangle) {
        return std::pair(component(triangle.center, axis), triangle.index);
    });
    return {axis, triangles.first(half), triangles.subspan(half)};
}

inline void restoreFileOrder(std::span<BoxedTriangle> triangles) {
    std::ranges::sort(triangles, {}, &BoxedTriangle::index);
}
