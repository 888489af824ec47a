// Small scenes and comparisons for the engine's tests.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/engine/world.h"

namespace engine_test {

inline std::string describe(const RwV3d& v) { return testing::PrintToString(std::array{v.x, v.y, v.z}); }

// Compares by distance, not per component, and prints the actual position when it fails.
MATCHER_P(IsAt, expected, "is at " + describe(expected)) {
    *result_listener << describe(arg);
    return RwV3dLength(arg - expected) < 0.0005f;
}

inline auto isAt(float x, float y, float z) { return IsAt(RwV3d{x, y, z}); }

// Unshared triangles, three corners each, with one white material.
inline Ref<RpGeometry> triangleSoup(const std::vector<RwV3d>& corners, unsigned flags = 0) {
    const auto geometry = Ref<RpGeometry>::adopt(RpGeometryCreate(static_cast<int>(corners.size()), flags));
    geometry->vertices = corners;
    // One or two corners left over after the last full triple get no triangle.
    for (int i = 0; i + 2 < std::ssize(corners); i += 3) {
        geometry->triangles.push_back({{i, i + 1, i + 2}});
        // The triangle must be in the list before its normal can be computed. All three corners
        // get that face normal, which makes the shading flat.
        std::fill_n(geometry->normals.begin() + i, 3, collisionTriangle(*geometry, i / 3).normal);
    }
    geometry->materials.push_back(Ref<RpMaterial>::adopt(RpMaterialCreate()));
    geometry->boundingSphere = RpGeometryCalcBoundingSphere(geometry);
    return geometry;
}

// The atomic gets a frame of its own, so one geometry can be placed several times with different
// matrices.
inline RpAtomic* placeAtomic(RpWorld* world, RpGeometry* geometry, const RwMatrix& matrix = {}) {
    RpAtomic* atomic = RpAtomicCreate();
    atomic->geometry = geometry;
    atomic->frame = RwFrameCreate();
    atomic->frame->matrix = matrix;
    RpWorldAddAtomic(world, atomic);
    return atomic;
}

}  // namespace engine_test
