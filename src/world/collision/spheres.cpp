// Spheres at rest: overlap tests and push-outs. The moving ones are in sweep.cpp.
#include "world/collision/spheres.h"

#include "frame/maths.h"
#include "frame/scene.h"
#include "platform/engine/atomic.h"
#include "script/instance.h"
#include "world/collision/intersections.h"
#include "world/collision/shapes.h"

namespace {

// The nearest point of an object's surface to a sphere's centre, as a distance and the way out.
struct SpherePush {
    RwV3d centre;
    // Starts at the sphere's radius, so a surface no nearer than that leaves `pushDir` at zero.
    float best;
    RwMatrix ltm;
    RwV3d pushDir;
};

bool faces(const RpCollisionTriangle& triangle, const RwV3d& point) {
    return dot(point - triangle.point, triangle.normal) >= 0.0f;
}

bool hasShape(const Instance* object) { return object && object->atomic && object->atomic->frame; }

RwV3d nearestOnSegment(const RwV3d& point, const RwV3d& from, const RwV3d& to) {
    const RwV3d edge = to - from;
    // The clamp keeps the point on the segment: 13 along an edge of length 10 gives 1.3, cut to 1,
    // the far end. An edge of no length gives `from`.
    return from + edge * clampTo(divideOrZero(dot(point - from, edge), lengthSquared(edge)), 0.0f, 1.0f);
}

void SphereAtomicCollisionCB(SpherePush& push, const RpCollisionTriangle& triangle) {
    std::array<RwV3d, 3> corners;
    // RpAtomicForAllIntersections gives triangles in the model's space, while the sphere's centre
    // is in the world's.
    RwV3dTransformPoints(corners, triangle.vertices, push.ltm);
    const RwV3d normal = unit(transformVector(triangle.normal, push.ltm));
    const float height = dot(normal, push.centre - corners[0]);
    const RwV3d foot = push.centre - normal * height;

    const auto consider = [&](float distance, const RwV3d& wayOut) {
        if (distance >= push.best) return;
        push.best = distance;
        push.pushDir = wayOut;
    };
    if (PointWithinTriangle(foot, corners, normal)) return consider(std::fabs(height), normal);

    // The foot lies outside the triangle, so the nearest point is on an edge. Searching from the
    // foot finds the same point as searching from the centre, since the height is equal for the
    // whole plane. Edges count only with the centre in front.
    for (int i = 0; i < 3; ++i) {
        const RwV3d away = push.centre - nearestOnSegment(foot, corners[i], corners[(i + 1) % 3]);
        if (dot(away, normal) > 0.0f) consider(RwV3dLength(away), unit(away));
    }
}

}  // namespace

bool sphere_check(const RwV3d& centre, float radius) {
    bool hit = false;
    testWorldIntersections(Scene.world, RwSphere{centre, radius}, line_checkCB(hit));
    return hit;
}

bool collidingPoly(const RwV3d& centre, float radius) {
    bool hit = false;
    const auto sphereFindFirstCollision = [&](const RpCollisionTriangle& triangle, float) {
        // Stopping among the world's triangles does not keep the objects' from being reported, so
        // an earlier hit must not be overwritten by a later triangle that faces away.
        hit = hit || faces(triangle, centre);
        return !hit;
    };
    testAllIntersections(Scene.world, RwSphere{centre, radius}, sphereFindFirstCollision);
    return hit;
}

bool multiPolyPush(RwV3d& centre, float radius, float push) {
    int count = 0;
    RwV3d normalSum;
    const auto sphereFindPushCollision = [&](const RpCollisionTriangle& triangle, float) {
        // The centre is moved only after the walk, so every triangle is judged from the same
        // position.
        if (faces(triangle, centre)) {
            normalSum += triangle.normal;
            ++count;
        }
        return true;
    };
    testAllIntersections(Scene.world, RwSphere{centre, radius}, sphereFindPushCollision);
    centre += unit(normalSum) * push;
    return count > 0;
}

int collision_sphereVsAtomic(Instance* object, const RwV3d& centre, int passes, RwV3d& out, float radius) {
    // A negative count means one pass; zero means none, and `out` is then the centre unchanged.
    if (passes < 0) passes = 1;

    RwV3d offset;
    int moves = 0;
    for (; moves < passes && hasShape(object); ++moves) {
        SpherePush push{centre + offset, radius, RwFrameGetLTM(object->atomic->frame), {}};
        RpAtomicForAllIntersections(object->atomic, RwSphere{push.centre, radius},
                                    [&](const RpCollisionTriangle& triangle, float) {
                                        SphereAtomicCollisionCB(push, triangle);
                                        return true;
                                    });
        // With a radius of 3 and the nearest surface 1 in front, this moves the sphere 2 along
        // `pushDir`. The next pass starts from the moved centre and may find another surface.
        const RwV3d pushed = offset + push.pushDir * (radius - push.best);
        // Nothing was near enough to push, so this pass ends the loop without being counted.
        if (pushed == offset) break;
        offset = pushed;
    }
    out = centre + offset;
    return moves;
}

bool collideAtomObj(Instance* object, const RwV3d& centre, RpCollisionTriangle& out, float radius) {
    if (!hasShape(object)) return false;

    RpCollisionTriangle first;
    // The index tells a hit from a miss, because hitPolyTri sets it to kSomeTriangle. Working on a
    // local copy leaves `out` untouched on a miss.
    first.index = kNoTriangle;
    RpAtomicForAllIntersections(object->atomic, RwSphere{centre, radius}, hitPolyTri(first));
    if (first.index < 0) return false;
    out = first;
    return true;
}

bool collideAtomObj(Instance* object, const RwV3d& centre, float radius) {
    RpCollisionTriangle unused;
    return collideAtomObj(object, centre, unused, radius);
}
