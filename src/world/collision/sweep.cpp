// Moving spheres: where a sphere first touches a triangle's face, one of its edges or one of its corners.
#include "frame/maths.h"
#include "frame/scene.h"
#include "world/collision/intersections.h"
#include "world/collision/shapes.h"
#include "world/collision/spheres.h"

namespace {

constexpr int kMaxPasses = 32;

// A contact this far behind the start still counts: the last move may have left the sphere in by a hair.
constexpr float kTouching = -0.00021f;

// The share of a slide's turn that is added, to lead the sphere off the surface.
constexpr float kPushOff = 0.01f;

struct SphereSweep {
    RwV3d start;
    RwV3d dir;
    float radius = 0.0f;
    float minT = 0.0f;  // the distance to the nearest contact so far
    bool hit = false;
    RwV3d normal;
    RpCollisionTriangle triangle;

    void touch(float t, const RwV3d& contactNormal, const RpCollisionTriangle& touched) {
        minT = t;
        normal = contactNormal;
        triangle = touched;
        hit = true;
    }
};

// The least t at which `offset` + t x `step` is `radius` long, if it ever is.
std::optional<float> firstTimeAtRadius(const RwV3d& offset, const RwV3d& step, float radius) {
    const float a = lengthSquared(step);
    const float b = 2.0f * dot(offset, step);
    const float discriminant = b * b - 4.0f * a * (lengthSquared(offset) - square(radius));
    // With no step at all (as for a start on the line through an edge, which leaves no plane to see the edge
    // end-on in), the root would be 0 / 0, and a time of NaN passes every test after it as a contact.
    if (a == 0.0f || discriminant < 0.0f) return std::nullopt;
    return (-b - std::sqrt(discriminant)) / (2.0f * a);
}

// Seen end-on the edge is a point, in the plane of `across` and `away`.
void sweepEdge(SphereSweep& sweep, const RpCollisionTriangle& triangle, const RwV3d& from, const RwV3d& to) {
    RwV3d along = to - from;
    const float length = RwV3dNormalize(along);
    const RwV3d offset = sweep.start - from;
    const RwV3d across = unit(cross(offset, along));
    const RwV3d away = unit(cross(along, across));

    const RwV3d flatOffset{dot(offset, across), dot(offset, away), 0.0f};
    const RwV3d flatStep{dot(sweep.dir, across), dot(sweep.dir, away), 0.0f};
    const std::optional<float> t = firstTimeAtRadius(flatOffset, flatStep, sweep.radius);
    if (!t || *t < kTouching || *t >= sweep.minT) return;

    const float place = dot(along, offset + sweep.dir * *t);
    if (place < 0.0f || place > length) return;
    const RwV3d flatContact = flatOffset + flatStep * *t;
    sweep.touch(*t, unit(across * flatContact.x + away * flatContact.y), triangle);
}

void sweepCorner(SphereSweep& sweep, const RpCollisionTriangle& triangle, const RwV3d& corner) {
    const RwV3d offset = sweep.start - corner;
    const std::optional<float> t = firstTimeAtRadius(offset, sweep.dir, sweep.radius);
    if (t && *t > kTouching && *t < sweep.minT) sweep.touch(*t, unit(offset + sweep.dir * *t), triangle);
}

void sphereFindMinCollisionCB(SphereSweep& sweep, const RpCollisionTriangle& triangle) {
    const float approach = dot(sweep.dir, triangle.normal);
    if (approach >= 0.0f) return;

    const float t = dot(triangle.point + triangle.normal * sweep.radius - sweep.start, triangle.normal) / approach;
    if (t >= sweep.minT) return;

    const auto& corners = triangle.vertices;
    if (isOverTriangle(sweep.start + sweep.dir * t, corners, triangle.normal)) {
        if (t >= kTouching) sweep.touch(t, triangle.normal, triangle);
        return;
    }
    for (int i = 0; i < 3; ++i) sweepEdge(sweep, triangle, corners[i], corners[(i + 1) % 3]);
    for (const RwV3d& corner : corners) sweepCorner(sweep, triangle, corner);
}

SphereSweep sweepSphere(const RwV3d& start, const RwV3d& end, const RwV3d& dir, float length, float radius) {
    SphereSweep sweep{start, dir, radius, length};
    if (!(length > 0.0f)) return sweep;

    const RwSphere wholeSweep{(start + end) * 0.5f, length * 0.5f + radius};
    testAllIntersections(Scene.world, wholeSweep, [&](const RpCollisionTriangle& triangle, float) {
        sphereFindMinCollisionCB(sweep, triangle);
        return true;
    });
    return sweep;
}

// How squarely a direction runs into a surface: 1 is head-on.
float headOn(const RwV3d& dir, const RwV3d& normal) { return std::fmin(1.0f, -dot(dir, normal)); }

}  // namespace

bool collide_obj(const RwV3d& start, RwV3d& end, float radius) {
    RwV3d from = start;
    RwV3d dir = end - start;
    float remaining = RwV3dNormalize(dir);
    const RwV3d wanted = dir;

    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const SphereSweep sweep = sweepSphere(from, end, dir, remaining, radius);
        if (!sweep.hit) return pass > 0;

        from += dir * sweep.minT;
        const RwV3d& normal = sweep.normal;
        const float c = headOn(dir, normal);
        dir = unit(dir + normal * c + normal * (kPushOff * c));

        // In a corner, a second slide would lead back against the way that the caller wanted to go.
        const bool cornered = pass > 0 && dot(wanted + normal * headOn(wanted, normal), dir) < 0.0f;
        const float kept = cornered ? 0.0f : std::sqrt(std::fmax(1.0f - c * c, 0.0f));
        remaining = (remaining - sweep.minT) * kept;
        if (remaining <= 0.0f) break;
        end = from + dir * remaining;
    }
    end = from;
    return true;
}

const RpCollisionTriangle* collide_obj_straight(const RwV3d& start, RwV3d& end, float radius) {
    static SphereSweep sweep;
    RwV3d dir = end - start;
    const float length = RwV3dNormalize(dir);
    sweep = sweepSphere(start, end, dir, length, radius);
    if (!sweep.hit) return nullptr;
    end = start + dir * sweep.minT;
    return &sweep.triangle;
}
