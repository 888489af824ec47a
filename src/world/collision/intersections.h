// The walk under every collision query: the world's triangles first, then those of the objects in it.
#pragma once

#include "platform/engine/intersection.h"

// The atomic whose triangle a callback is being given; null for a triangle of the world.
inline RpAtomic* gPtrAtomic = nullptr;

// Every triangle that the shape touches, in world space. A callback that stops among the world's triangles is still
// given the objects'. Nothing for a null world or a line of no length.
void testAllIntersections(const RpWorld* world, const RpIntersection& shape, RpTriangleCallback callback);
void testWorldIntersections(const RpWorld* world, const RpIntersection& shape, RpTriangleCallback callback);

// The same for one object. False when the callback stopped it.
bool testCB(const RpIntersection& shape, RpAtomic* atomic, RpTriangleCallback callback);

// Ready-made callbacks, as in `testAllIntersections(Scene.world, line, line_checkCB(hit))`.

// Stops at the first triangle, and raises `hit`.
inline auto line_checkCB(bool& hit) {
    return [&hit](const RpCollisionTriangle&, float) {
        hit = true;
        return false;
    };
}

// Stops at the first triangle, and copies it. Start `out.index` at kNoTriangle to tell whether there was one.
inline constexpr int kNoTriangle = -1;
inline auto line_checkHitCB(RpCollisionTriangle& out) {
    return [&out](const RpCollisionTriangle& triangle, float) {
        out = triangle;
        return false;
    };
}

// The same, with kSomeTriangle for the copy's index.
inline constexpr int kSomeTriangle = 999;
inline auto hitPolyTri(RpCollisionTriangle& out) {
    return [&out](const RpCollisionTriangle& triangle, float) {
        out = triangle;
        out.index = kSomeTriangle;
        return false;
    };
}

// Lowers `fraction` to that of the nearest triangle along a line.
inline auto line_hitCB(float& fraction) {
    return [&fraction](const RpCollisionTriangle&, float distance) {
        if (distance <= fraction) fraction = distance;
        return true;
    };
}
