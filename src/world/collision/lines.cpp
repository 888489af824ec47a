/*
 * Casts segments through the level and turns the nearest hit into an end point, a triangle or the
 * object that owns it. The plain casts keep just the smallest fraction along the segment; the
 * others go through closestHit, which also keeps the triangle and its atomic. The slide and the
 * bounce repeat that cast from each new position, spending the length of one move over several
 * legs.
 */
#include "world/collision/lines.h"

#include "frame/frame_plugin.h"
#include "frame/scene.h"
#include "platform/engine/atomic.h"
#include "script/instance.h"
#include "world/collision/intersections.h"

namespace {

constexpr int kMaxSlides = 32;
constexpr int kMaxBounces = 16;
constexpr float kStopShort = 0.99f;  // of the way to a surface, so that the next cast starts in front of it
constexpr float kLeanAway = 1.01f;

struct ClosestHit {
    float fraction = 1.0f;
    RpCollisionTriangle triangle;
    RpAtomic* atomic = nullptr;  // null for the world

    // A surface exactly at the segment's end has fraction 1, which counts as a miss.
    explicit operator bool() const { return fraction < 1.0f; }
};

// The nearest surface that faces the segment.
ClosestHit closestHit(const RwV3d& start, const RwV3d& end) {
    ClosestHit closest;
    const auto closestIntersectionCollectCB = [&](const RpCollisionTriangle& triangle, float distance) {
        // The world's triangles are reported from both sides, so the facing test is needed here.
        // The atomic is stored at once because gPtrAtomic is cleared after the walk.
        if (dot(end - start, triangle.normal) < 0.0f && distance >= 0.0f && distance < closest.fraction) {
            closest = {distance, triangle, gPtrAtomic};
        }
        return true;
    };
    testAllIntersections(Scene.world, RwLine{start, end}, closestIntersectionCollectCB);
    return closest;
}

RwV3d pointAlong(const RwV3d& start, const RwV3d& end, float fraction) {
    return fraction < 1.0f ? start + (end - start) * fraction : end;
}

}  // namespace

bool line_check(const RwV3d& start, const RwV3d& end) {
    bool hit = false;
    testWorldIntersections(Scene.world, RwLine{start, end}, line_checkCB(hit));
    return hit;
}

bool line_hit(RwV3d& out, const RwV3d& start, const RwV3d& end) {
    float fraction = 1.0f;
    testWorldIntersections(Scene.world, RwLine{start, end}, line_hitCB(fraction));
    out = pointAlong(start, end, fraction);
    return fraction < 1.0f;
}

bool line_hit_all(RwV3d& out, const RwV3d& start, const RwV3d& end) {
    float fraction = 1.0f;
    testAllIntersections(Scene.world, RwLine{start, end}, line_hitCB(fraction));
    out = pointAlong(start, end, fraction);
    return fraction < 1.0f;
}

const RpCollisionTriangle* line_collide(const RwV3d& start, RwV3d& end) {
    static ClosestHit hit;
    hit = closestHit(start, end);
    end = pointAlong(start, end, hit.fraction);
    return hit ? &hit.triangle : nullptr;
}

bool line_collideReturnObject(Instance*& owner, const RwV3d& start, RwV3d& end) {
    const ClosestHit hit = closestHit(start, end);
    // The owner is null for a miss as well as for the world; the return value tells the two apart.
    owner = hit.atomic ? instanceAt(frameOwnerSlot(hit.atomic->frame)) : nullptr;
    end = pointAlong(start, end, hit.fraction);
    return static_cast<bool>(hit);
}

bool slide_line(const RwV3d& start, RwV3d& end) {
    RwV3d from = start;
    RwV3d direction = end - start;
    float remaining = RwV3dNormalize(direction);
    bool slid = false;

    for (int pass = 0; pass < kMaxSlides; ++pass) {
        const ClosestHit hit = closestHit(from, end);
        if (!hit) return slid;

        const RwV3d move = (end - from) * kStopShort * hit.fraction;
        from += move;
        remaining -= RwV3dLength(move);
        if (remaining <= 0.0f) break;

        const RwV3d& normal = hit.triangle.normal;
        // Takes out the part that runs into the surface, and 1% more to lead away from it. On a
        // floor, (0.6, -0.8, 0) gains 0.808 upward and becomes (0.6, 0.008, 0) before it is made a
        // unit vector.
        direction = unit(direction + normal * (kLeanAway * dot(-direction, normal)));
        end = from + direction * remaining;
        slid = true;
    }
    // The last leg was never cast when the passes run out, so the point stays at the last position
    // reached.
    end = from;
    return slid;
}

bool bounce_sphere(RwV3d& pos, RwV3d& vel, float radius, float restitution) {
    RwV3d step = vel;
    RwV3d direction = vel;
    float speed = RwV3dNormalize(direction);
    float remaining = speed;

    int bounces = 0;
    for (; bounces < kMaxBounces; ++bounces) {
        const ClosestHit hit = closestHit(pos, pos + step + direction * radius);
        if (!hit) {
            pos += step;
            break;
        }
        const RwV3d move = step * kStopShort * hit.fraction;
        const RwV3d& normal = hit.triangle.normal;
        pos += move;
        remaining -= RwV3dLength(move);
        direction -= normal * (2.0f * dot(direction, normal));
        // Only the outgoing velocity loses speed; the distance left in this call does not. At a
        // restitution of 0.5, two bounces leave a quarter of the speed.
        speed *= restitution;
        step = direction * remaining;
    }
    vel = direction * speed;
    return bounces > 0;
}
