#include "world/heights.h"

#include "frame/scene.h"
#include "platform/engine/world.h"
#include "world/collision/intersections.h"
#include "world/level.h"

namespace {

constexpr float kNoHit = 2.0f;

// A measured ground height can come out a hair under the ground, which must not make the ground its own roof.
constexpr float kLowestRoof = 0.001f;

const RwBBox& worldBox() { return Scene.world ? Scene.world->boundingBox : worldBbox; }

// The fraction of the way at which the segment first meets a triangle of either facing.
float cast(const RwV3d& start, const RwV3d& end, bool withObjects) {
    float fraction = kNoHit;
    (withObjects ? testAllIntersections : testWorldIntersections)(Scene.world, RwLine{start, end},
                                                                  line_hitCB(fraction));
    return fraction;
}

float groundBelow(const RwV3d& point, bool withObjects) {
    const float bottom = worldBox().inf.y;
    if (point.y <= bottom) return bottom;
    return point.y + cast(point, {point.x, bottom, point.z}, withObjects) * (bottom - point.y);
}

}  // namespace

float get_hi(const RwV3d& point) { return groundBelow(point, false); }

float get_hi_all(const RwV3d& point) { return groundBelow(point, true); }

float get_short_hi(const RwV3d& point, bool withObjects, float depth) {
    const float low = point.y - depth;
    if (point.y <= low) return low;
    return point.y - cast(point, {point.x, low, point.z}, withObjects) * depth;
}

float get_vector_hi(const RwV3d& point, RwV3d& direction) {
    if (direction.y > 0.0f) direction.y = -direction.y;
    direction = unit(direction) * RwV3dLength(worldBbox.sup - worldBbox.inf);

    const RwV3d end = point + direction;
    if (point.y <= end.y) return worldBbox.inf.y;
    return point.y + cast(point, end, false) * (end.y - point.y);
}

bool check_ceiling(const RwV3d& point) {
    const RwLine upward{point + kAxisY * kLowestRoof, {point.x, worldBox().sup.y, point.z}};
    bool roofed = false;
    if (upward.start.y < upward.end.y) testWorldIntersections(Scene.world, upward, line_checkCB(roofed));
    return roofed;
}
