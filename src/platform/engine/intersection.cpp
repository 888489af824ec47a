/*
 * Finds what a line or a sphere touches: triangles of the world's collision tree, atomics by
 * bounding sphere, or triangles of one atomic. withProbe wraps the shape in LineProbe or
 * SphereProbe, and the walks use their cheap mayTouch tests before the exact distanceTo. A
 * callback that returns false ends the walk, which then returns false too; true means that it ran
 * to its end, hit or no hit. The number given to a triangle callback is a fraction of the line's
 * length for a line, but a distance from the centre for a sphere.
 */
#include "platform/engine/intersection.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/world.h"

namespace {

using Corners = std::array<RwV3d, 3>;

// How near a plane a point may be and still count as lying on it: above the rounding of a ground height.
constexpr float kOnPlane = 0.00005f;
// Keeps rounding in the box tests from hiding a hit.
constexpr float kBoxMargin = 0.0002f;

RwV3d absolute(const RwV3d& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

RwV3d nearestOnSegment(const RwV3d& p, const RwV3d& a, const RwV3d& b) {
    const RwV3d along = b - a;
    const float length = lengthSquared(along);
    // Clamping keeps the point on the segment: 13 along a segment of length 10 gives 1.3, cut to
    // 1, hence b. A segment without length would divide by zero, so it answers a.
    return length > 0.0f ? a + along * std::clamp(dot(p - a, along) / length, 0.0f, 1.0f) : a;
}

// A line and a sphere answer the same questions, so each walk is written once for both.
class LineProbe {
public:
    explicit LineProbe(const RwLine& line) : line_(line), delta_(line.end - line.start), reach_(absolute(delta_)) {
        RwBBoxAddPoint(box_ = {line.start, line.start}, line.end);
        box_ = {box_.sup + uniform(kBoxMargin), box_.inf - uniform(kBoxMargin)};
    }

    const RwBBox& box() const { return box_; }

    bool mayTouch(const RwBBox& box) const {
        if (!boxesOverlap(box_, box)) return false;
        // The other separating axes: the line's direction crossed with each of the box's.
        const RwV3d half = (box.sup - box.inf) * 0.5f + uniform(kBoxMargin);
        // Crossing with delta_ gives the same result from any point of the line, so the start will
        // do. For a line from the origin to (10, 10, 0) and a box of half size 1 around (9, 1, 0),
        // apart.z is 80 against a limit of about 20, so the box is ruled out.
        const RwV3d apart = absolute(cross(boxCenter(box) - line_.start, delta_));
        return apart.x <= half.y * reach_.z + half.z * reach_.y && apart.y <= half.z * reach_.x + half.x * reach_.z &&
               apart.z <= half.x * reach_.y + half.y * reach_.x;
    }

    bool mayTouch(const RwSphere& sphere) const {
        const float radius = sphere.radius + kBoxMargin;
        return distanceSquared(sphere.center, nearestOnSegment(sphere.center, line_.start, line_.end)) <=
               radius * radius;
    }

    std::optional<float> distanceTo(const Corners& corners, const RwV3d& normal) const {
        const std::optional<float> fraction = planeCrossing(corners[0], normal);
        return fraction && passesThrough(corners) ? fraction : std::nullopt;
    }

private:
    std::optional<float> planeCrossing(const RwV3d& point, const RwV3d& normal) const {
        // Signed heights, positive on the normal's side. From the front, both ends may be off by
        // kOnPlane, so a line that stops on a surface hits it. From behind, the start must be
        // farther off than kOnPlane, so a line that leaves a surface upwards does not hit it.
        const float from = dot(line_.start - point, normal);
        const float to = dot(line_.end - point, normal);
        const bool entersFront = from >= -kOnPlane && to <= kOnPlane && to < from && dot(delta_, normal) < 0.0f;
        const bool entersBack = from < -kOnPlane && to >= 0.0f;
        if (!entersFront && !entersBack) return std::nullopt;
        // Heights 3 and -1 give 3 / 4 = 0.75. The tolerance lets `from` be slightly negative or
        // `to` slightly positive, which would fall outside 0..1. The two differ in both cases
        // above, so the divisor is not zero.
        return std::clamp(from / (from - to), 0.0f, 1.0f);
    }

    // Neighbours compute exactly opposite values for the edge that they share, so no line slips between them.
    bool passesThrough(const Corners& corners) const {
        const auto side = [this](const RwV3d& a, const RwV3d& b) {
            return dot(delta_, cross(a + b - line_.start * 2.0f, b - a));
        };
        const float u = side(corners[0], corners[1]);
        const float v = side(corners[1], corners[2]);
        const float w = side(corners[2], corners[0]);
        // Either winding passes, and zero counts as inside, so a line through a shared edge can
        // hit both triangles.
        return (u >= 0.0f && v >= 0.0f && w >= 0.0f) || (u <= 0.0f && v <= 0.0f && w <= 0.0f);
    }

    RwLine line_;
    RwV3d delta_;
    RwV3d reach_;
    RwBBox box_;
};

class SphereProbe {
public:
    explicit SphereProbe(const RwSphere& sphere)
        : sphere_(sphere),
          box_{sphere.center + uniform(sphere.radius + kBoxMargin),
               sphere.center - uniform(sphere.radius + kBoxMargin)} {}

    const RwBBox& box() const { return box_; }

    bool mayTouch(const RwBBox& box) const { return boxesOverlap(box_, box); }

    bool mayTouch(const RwSphere& other) const {
        const float reach = sphere_.radius + other.radius + kBoxMargin;
        return distanceSquared(sphere_.center, other.center) <= reach * reach;
    }

    // Expects a unit normal that follows the order of the corners; a reversed one would swap
    // inside and outside in the edge test.
    std::optional<float> distanceTo(const Corners& corners, const RwV3d& normal) const {
        const RwV3d& center = sphere_.center;
        const float height = std::abs(dot(center - corners[0], normal));
        // Written this way round, the test also turns away a height that is not a number.
        if (!(height <= sphere_.radius)) return std::nullopt;

        // Beyond an edge, the nearest point is on one of the edges that the centre is beyond.
        float nearest = INFINITY;
        bool overFace = true;
        for (int i = 0; i < 3; ++i) {
            const RwV3d& a = corners[i];
            const RwV3d& b = corners[(i + 1) % 3];
            if (dot(cross(b - a, center - a), normal) >= 0.0f) continue;
            overFace = false;
            nearest = std::min(nearest, distanceSquared(center, nearestOnSegment(center, a, b)));
        }
        if (overFace) return height;
        // Take corners (0, 0, 0), (4, 0, 0), (0, 4, 0) and a sphere of radius 5 at (2, -3, 4): the
        // height is 4, the centre is beyond the first edge, the nearest point is (2, 0, 0), and 25
        // is not above 25, so it touches at distance 5.
        if (nearest > sphere_.radius * sphere_.radius) return std::nullopt;
        return std::sqrt(nearest);
    }

private:
    RwSphere sphere_;
    RwBBox box_;
};

template <class Walk>
bool withProbe(const RpIntersection& shape, const Walk& walk) {
    return shape.type == RpIntersection::Type::Line ? walk(LineProbe(shape.line)) : walk(SphereProbe(shape.sphere));
}

// The box, in an atomic's model space, that holds a world-space box. A flattened atomic could be met anywhere.
RwBBox boxInModelSpace(const RwBBox& box, const RwMatrix& toWorld) {
    if (!std::isfinite(1.0f / determinant(toWorld))) return {uniform(INFINITY), uniform(-INFINITY)};
    const RwMatrix toModel = RwMatrixInvert(toWorld);
    // With absolute axes the half sizes add up instead of cancelling, which gives the box around
    // the turned box: half sizes of 1 turned by 45 degrees become about 1.41.
    const RwMatrix stretch{absolute(toModel.right), absolute(toModel.up), absolute(toModel.at), {}};
    const RwV3d center = transformPoint(boxCenter(box), toModel);
    const RwV3d half = transformVector((box.sup - box.inf) * 0.5f, stretch);
    return {center + half, center - half};
}

}  // namespace

bool RpCollisionWorldForAllIntersections(const RpWorld* world, const RpIntersection& shape,
                                         RpTriangleCallback callback) {
    const CollisionTree& tree = world->collision;
    return withProbe(shape, [&](const auto& probe) {
        for (std::size_t at = 0; at < tree.nodes.size();) {
            const CollisionTree::Node& node = tree.nodes[at];
            if (!probe.mayTouch(node.box)) {
                // The tree is walked front to back without a stack: `after` jumps past the node
                // and what lies beneath it, while ++at goes on to the next one. `after` must be
                // greater than `at`, or the walk would not end.
                at = node.after;
                continue;
            }
            for (const auto& triangle : std::span(tree.triangles).subspan(node.firstTriangle, node.numTriangles)) {
                const std::optional<float> distance = probe.distanceTo(triangle.vertices, triangle.normal);
                if (distance && !callback(triangle, *distance)) return false;
            }
            ++at;
        }
        return true;
    });
}

bool RpWorldForAllAtomicIntersections(const RpWorld* world, const RpIntersection& shape,
                                      FunctionRef<bool(RpAtomic*)> callback) {
    return withProbe(shape, [&](const auto& probe) {
        for (std::size_t i = 0; i < world->atomics.size(); ++i) {
            RpAtomic* atomic = world->atomics[i];
            if (!(atomic->flags & kAtomicCollisionTest) || !atomic->frame || !atomic->geometry) continue;
            if (probe.mayTouch(RpAtomicGetWorldBoundingSphere(atomic)) && !callback(atomic)) return false;
        }
        return true;
    });
}

bool RpAtomicForAllIntersections(const RpAtomic* atomic, const RpIntersection& shape, RpTriangleCallback callback) {
    if (!atomic->frame || !atomic->geometry) return true;
    const RpGeometry& geometry = *atomic->geometry;
    const RwMatrix toWorld = RwFrameGetLTM(atomic->frame);
    return withProbe(shape, [&](const auto& probe) {
        if (!probe.mayTouch(RpAtomicGetWorldBoundingSphere(atomic))) return true;
        const RwBBox near = boxInModelSpace(probe.box(), toWorld);
        for (int i = 0; i < std::ssize(geometry.triangles); ++i) {
            const auto [a, b, c] = geometry.triangles[i].vertIndex;
            Corners corners{geometry.vertices[a], geometry.vertices[b], geometry.vertices[c]};
            // Compared in model space, so triangles out of reach cost no transform.
            if (!boxesOverlap(near, RwBBoxCalculate(corners))) continue;

            // The test is made in world space, where a sphere is round however the atomic is scaled.
            RwV3dTransformPoints(corners, corners, toWorld);
            RwV3d normal = areaVector(corners[0], corners[1], corners[2]);
            if (RwV3dNormalize(normal) == 0.0f) continue;
            const std::optional<float> distance = probe.distanceTo(corners, normal);
            // The callback gets a triangle built from the geometry and the index, not from the
            // world-space corners above.
            if (distance && !callback(collisionTriangle(geometry, i), *distance)) return false;
        }
        return true;
    });
}

std::optional<RtSphereContact> RtIntersectionSphereTriangle(const RwSphere& sphere, const RwV3d& t0, const RwV3d& t1,
                                                            const RwV3d& t2) {
    // The normal follows the order t0, t1, t2, whichever side the centre is on, and the distance
    // is unsigned. A triangle without area has no normal and so no contact.
    RwV3d normal = areaVector(t0, t1, t2);
    if (RwV3dNormalize(normal) == 0.0f) return std::nullopt;
    const std::optional<float> distance = SphereProbe(sphere).distanceTo({t0, t1, t2}, normal);
    if (!distance) return std::nullopt;
    return RtSphereContact{normal, *distance};
}
