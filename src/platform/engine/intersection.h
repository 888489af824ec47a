// What a line or a sphere touches. Results come in an order that depends on the scene alone, not sorted by distance.
#pragma once

#include <optional>

#include "platform/engine/collision_tree.h"
#include "platform/function_ref.h"

struct RwLine {
    RwV3d start;
    RwV3d end;
};

// The shape of a query, in world space. Pass an RwLine or an RwSphere where one is asked for.
struct RpIntersection {
    enum class Type { Line, Sphere };

    RpIntersection(const RwLine& shape) : type(Type::Line), line(shape) {}
    RpIntersection(const RwSphere& shape) : type(Type::Sphere), sphere(shape) {}

    Type type;
    RwLine line;
    RwSphere sphere;
};

// `distance` is the fraction 0..1 of a line, or the distance from a sphere's centre to the triangle.
// Return true to go on, false to stop.
using RpTriangleCallback = FunctionRef<bool(const RpCollisionTriangle& triangle, float distance)>;

// The world's own triangles, of either facing. A line that starts on a triangle meets it only when it heads into
// the front: the floor is under a point that lies on it, and is not also its roof.
// Like the other two walks, returns false when the callback stopped it.
bool RpCollisionWorldForAllIntersections(const RpWorld* world, const RpIntersection& shape,
                                         RpTriangleCallback callback);

// The atomics with kAtomicCollisionTest, drawn or not, whose bounding spheres the shape touches.
bool RpWorldForAllAtomicIntersections(const RpWorld* world, const RpIntersection& shape,
                                      FunctionRef<bool(RpAtomic*)> callback);

// One atomic's triangles, whatever its flags, unskinned. They are delivered in MODEL space.
bool RpAtomicForAllIntersections(const RpAtomic* atomic, const RpIntersection& shape, RpTriangleCallback callback);

struct RtSphereContact {
    RwV3d normal;    // the triangle's
    float distance;  // from the centre to the triangle's nearest point
};

// Nothing when they are apart, or the triangle has no area.
std::optional<RtSphereContact> RtIntersectionSphereTriangle(const RwSphere& sphere, const RwV3d& t0, const RwV3d& t1,
                                                            const RwV3d& t2);
