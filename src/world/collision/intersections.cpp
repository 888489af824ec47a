/*
 * Runs a line or a sphere against the level's triangles and hands those it meets to a callback, in
 * world space. The engine walks the world's own triangles first, then offers the objects to
 * testCB, which takes the query into the object's model space, rejects triangles by their cached
 * spheres and tests the rest exactly. A false from the callback comes back through testCB to the
 * walk over the objects. Meanwhile gPtrAtomic tells whose triangle is being reported, so a
 * callback has to read it while it runs.
 */
#include "world/collision/intersections.h"

#include "frame/maths.h"
#include "platform/engine/world.h"
#include "world/collision/shapes.h"
#include "world/collision/sphere_cache.h"

namespace {

// Anything more detailed is scenery, and would cost too much to test.
constexpr std::size_t kMaxColliderVertices = 4096;

using Corners = std::array<RwV3d, 3>;

// An object under test. The query is taken into its model's space, so that only the triangles hit need transforming.
struct Collider {
    const RpGeometry& geometry;
    const TriSphere* spheres;
    RwMatrix toWorld;
    RwMatrix toModel;
    RpTriangleCallback callback;

    int numTriangles() const { return static_cast<int>(geometry.triangles.size()); }

    Corners corners(int triangle) const {
        const auto& [a, b, c] = geometry.triangles[triangle].vertIndex;
        return {geometry.vertices[a], geometry.vertices[b], geometry.vertices[c]};
    }

    // Hands back the callback's answer; on false the caller has to drop the object's remaining
    // triangles.
    bool report(int index, const Corners& local, const RwV3d& normal, float distance) const {
        RpCollisionTriangle triangle;
        RwV3dTransformPoints(triangle.vertices, local, toWorld);
        triangle.normal = unit(transformVector(normal, toWorld));
        triangle.point = triangle.vertices[0];
        triangle.index = index;
        return callback(triangle, distance);
    }
};

bool testLine(const Collider& collider, const RwLine& line) {
    const RwV3d start = transformPoint(line.start, collider.toModel);
    const RwV3d delta = transformPoint(line.end, collider.toModel) - start;
    RwV3d along = delta;
    const float length = RwV3dNormalize(along);
    // Nothing is hit, yet the answer is true, since false would mean that the callback wants to
    // stop.
    if (length == 0.0f) return true;

    for (int i = 0; i < collider.numTriangles(); ++i) {
        // The triangle's middle has to be abreast of the segment, so a short one can slip through a large triangle.
        const TriSphere& bound = collider.spheres[i];
        const float abreast = dot(bound.centre - start, along);
        if (abreast < 0.0f || abreast > length) continue;
        if (distanceSquared(start + along * abreast, bound.centre) >= square(bound.radius)) continue;

        const Corners corners = collider.corners(i);
        RwV3d normal = cross(corners[1] - corners[0], corners[2] - corners[0]);
        // Skips triangles seen from behind or edge-on, and those without area, whose normal is
        // zero. This also keeps zero out of the division below, so it has to come first.
        if (dot(delta, normal) >= 0.0f) continue;
        RwV3dNormalize(normal);

        // A transform keeps proportions along a line, so the fraction holds in world space too. If
        // the start is 3 above the plane and the line drops 4 along the normal, it is -3 / -4 =
        // 0.75.
        const float fraction = dot(corners[0] - start, normal) / dot(delta, normal);
        const bool reached = fraction >= 0.0f && fraction <= 1.0f;
        if (!reached || !isOverTriangle(start + delta * fraction, corners, normal)) continue;
        if (!collider.report(i, corners, normal, fraction)) return false;
    }
    return true;
}

bool testSphere(const Collider& collider, const RwSphere& sphere) {
    // A rough radius, which errs on the large side for a turned or unevenly scaled object.
    const RwV3d reach = transformVector(uniform(sphere.radius), collider.toModel);
    // With an object scaled by 2, a radius of 3 becomes 1.5 along each axis, and 1.5 is used. With
    // one turned 45 degrees about an axis, two components of a radius of 2 can add up to 2.83, and
    // that is used.
    const RwSphere local{transformPoint(sphere.center, collider.toModel),
                         std::fmax(std::fabs(reach.x), std::fmax(std::fabs(reach.y), std::fabs(reach.z)))};

    for (int i = 0; i < collider.numTriangles(); ++i) {
        const TriSphere& bound = collider.spheres[i];
        if (distanceSquared(local.center, bound.centre) >= square(local.radius + bound.radius)) continue;

        const Corners corners = collider.corners(i);
        const auto contact = RtIntersectionSphereTriangle(local, corners[0], corners[1], corners[2]);
        if (contact && !collider.report(i, corners, contact->normal, contact->distance)) return false;
    }
    return true;
}

bool canHitAnything(const RpWorld* world, const RpIntersection& shape) {
    return world && (shape.type != RpIntersection::Type::Line || shape.line.start != shape.line.end);
}

}  // namespace

bool testCB(const RpIntersection& shape, RpAtomic* atomic, RpTriangleCallback callback) {
    gPtrAtomic = atomic;
    if (!atomic->frame || !atomic->geometry || atomic->geometry->vertices.size() > kMaxColliderVertices) return true;

    const TriSphere* spheres = add_atomic_to_sphere_cache(atomic);
    const RwMatrix& ltm = RwFrameGetLTM(atomic->frame);
    // A matrix of determinant zero has no inverse, so this has to come before RwMatrixInvert. Null
    // spheres mean that the cache is full for this frame, and the query then passes through the
    // object.
    if (!spheres || determinant(ltm) == 0.0f) return true;  // an object scaled to nothing is not there

    const Collider collider{*atomic->geometry, spheres, ltm, RwMatrixInvert(ltm), callback};
    return shape.type == RpIntersection::Type::Line ? testLine(collider, shape.line)
                                                    : testSphere(collider, shape.sphere);
}

void testWorldIntersections(const RpWorld* world, const RpIntersection& shape, RpTriangleCallback callback) {
    gPtrAtomic = nullptr;
    if (canHitAnything(world, shape)) RpCollisionWorldForAllIntersections(world, shape, callback);
}

void testAllIntersections(const RpWorld* world, const RpIntersection& shape, RpTriangleCallback callback) {
    testWorldIntersections(world, shape, callback);
    // The world's walk returns nothing, so the check is repeated before the objects.
    if (!canHitAnything(world, shape)) return;
    RpWorldForAllAtomicIntersections(world, shape, [&](RpAtomic* atomic) { return testCB(shape, atomic, callback); });
    gPtrAtomic = nullptr;
}
