// The hierarchy of boxes that makes a query on a world cost what is near it, not what is in the world.
#pragma once

#include <array>
#include <vector>

#include "platform/engine/fwd.h"
#include "platform/engine/vector.h"

// A triangle as the intersection queries deliver it. It is a value: copy it to keep it.
struct RpCollisionTriangle {
    RwV3d normal;  // the unit vector along (T1 - T0) x (T2 - T0)
    RwV3d point;   // T0
    int index = 0;
    std::array<RwV3d, 3> vertices{};
};

struct CollisionTree {
    // In depth-first order, so that a walk needs no stack: a node's first child is the next node.
    struct Node {
        RwBBox box;
        int after = 0;  // the node that follows everything below this one
        int firstTriangle = 0;
        int numTriangles = 0;  // 0 for an inner node
    };

    std::vector<Node> nodes;
    std::vector<RpCollisionTriangle> triangles;
};

constexpr RwV3d areaVector(const RwV3d& t0, const RwV3d& t1, const RwV3d& t2) { return cross(t1 - t0, t2 - t0); }

// One of the geometry's triangles. Its normal is zero when it has no area.
RpCollisionTriangle collisionTriangle(const RpGeometry& geometry, int index);

// Triangles without area are left out.
CollisionTree buildCollisionTree(const RpGeometry& geometry);
