/*
 * Checks the engine's line and sphere queries against a slower reference on random triangles, then
 * pins down cases that chance rarely hits. expectRandomQueries() makes the shapes and passes each
 * to expectBruteForce(), which collects the engine's hits by triangle index and compares them with
 * judge(). The same path serves whole worlds and placed atomics, as the query itself is a
 * parameter. Further tests cover lines that start on a surface, seams between triangles, which
 * atomics are offered, and the bounds in the world's plane tree.
 */
#include <cmath>
#include <map>
#include <random>

#include "platform/engine/engine_fixtures.h"
#include "platform/engine/intersection.h"

namespace engine_test {
namespace {

using Hits = std::map<int, float>;  // distance by triangle

// The fixed seed makes runs repeatable. The tests share the generator, so running one alone gives
// it other numbers than running them together.
std::mt19937 generator(5);

RwV3d randomVector(float reach) {
    std::uniform_real_distribution<float> any(-reach, reach);
    return {any(generator), any(generator), any(generator)};
}

std::vector<RwV3d> randomTriangles(int count, float spread) {
    std::vector<RwV3d> corners;
    for (int i = 0; i < count; ++i) {
        const RwV3d center = randomVector(spread);
        // Corners stay within 0.6 of the centre on each axis, so triangles are small and the
        // spread decides how densely they lie.
        for (int corner = 0; corner < 3; ++corner) corners.push_back(center + randomVector(0.6f));
    }
    return corners;
}

// The reference: by barycentric coordinates, where the engine uses edge tests. Nothing when the answer hangs on
// rounding.
struct Verdict {
    bool hit;
    // For a line this is the fraction of its length, from 0 at the start to 1 at the end; for a
    // sphere it is the distance from its centre.
    float distance;
};

std::optional<Verdict> judge(const RwLine& line, const RwV3d& a, const RwV3d& b, const RwV3d& c) {
    // Solves start - a = u * (b - a) + v * (c - a) + t * (start - end), which is where the line
    // meets the triangle's plane. A determinant near zero means that the line is almost parallel
    // to the plane or the triangle almost flat.
    const RwMatrix basis{b - a, c - a, line.start - line.end, {}};
    if (std::abs(determinant(basis)) < 0.01f) return std::nullopt;
    const auto [u, v, t] = transformVector(line.start - a, RwMatrixInvert(basis));
    // The smallest of the five margins, positive exactly when each condition holds. With u = 0.2,
    // v = 0.3 and t = 0.4 they are 0.2, 0.3, 0.5, 0.4 and 0.6, so the line hits by 0.2.
    const float inside = std::min({u, v, 1 - u - v, t, 1 - t});
    if (std::abs(inside) < 0.002f) return std::nullopt;
    return Verdict{inside > 0, t};
}

std::optional<Verdict> judge(const RwSphere& sphere, const RwV3d& a, const RwV3d& b, const RwV3d& c) {
    const RwV3d p = sphere.center;
    const RwV3d area = cross(b - a, c - a);
    if (RwV3dLength(area) < 0.01f) return std::nullopt;
    // Splits p - a into parts along two edges and along the unit normal, so height is the signed
    // distance from the plane. It counts only if the foot of the perpendicular is inside the
    // triangle.
    const auto [u, v, height] = transformVector(p - a, RwMatrixInvert({b - a, c - a, unit(area), {}}));
    float distance = u >= 0 && v >= 0 && u + v <= 1 ? std::abs(height) : INFINITY;
    for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
        // Clamping keeps the nearest point on the edge itself, which also covers the corners.
        const float t = std::clamp(dot(p - from, to - from) / lengthSquared(to - from), 0.0f, 1.0f);
        distance = std::min(distance, RwV3dLength(from + (to - from) * t - p));
    }
    if (std::abs(distance - sphere.radius) < 0.001f) return std::nullopt;
    return Verdict{distance < sphere.radius, distance};
}

// Returns the number of hits, so that a test can tell that it tested something.
int expectBruteForce(const auto& shape, const std::vector<RwV3d>& corners, const auto& query) {
    Hits hits;
    query(shape, [&](const RpCollisionTriangle& triangle, float distance) {
        // emplace() refuses an index it already has, which exposes a triangle reported from two
        // places in the tree. Returning true keeps the query going.
        EXPECT_TRUE(hits.emplace(triangle.index, distance).second) << "delivered twice";
        return true;
    });
    for (int i = 0; i < std::ssize(corners) / 3; ++i) {
        const auto verdict = judge(shape, corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
        // Near-ties are not compared, so the engine may answer them either way.
        if (!verdict) continue;
        EXPECT_EQ(hits.contains(i), verdict->hit) << "triangle " << i;
        if (hits.contains(i)) {
            EXPECT_NEAR(hits[i], verdict->distance, 0.001f);
        }
    }
    return static_cast<int>(hits.size());
}

void expectRandomQueries(const std::vector<RwV3d>& corners, float spread, const auto& query) {
    int lineHits = 0;
    int sphereHits = 0;
    for (int i = 0; i < 60; ++i) {
        const RwV3d start = randomVector(spread);
        // Each third line is exactly vertical, a direction that random end points would
        // practically never give.
        const RwV3d end = i % 3 ? randomVector(spread) : RwV3d{start.x, -spread, start.z};
        lineHits += expectBruteForce(RwLine{start, end}, corners, query);
        // Radii run from 0 to 0.59.
        sphereHits += expectBruteForce(RwSphere{start, 0.01f * static_cast<float>(i)}, corners, query);
    }
    // Engine and reference would also agree if nothing were ever hit, so enough hits are required.
    EXPECT_GT(lineHits, 20);
    EXPECT_GT(sphereHits, 20);
}

int countHits(const RpWorld* world, const RpIntersection& shape) {
    int count = 0;
    // The count is above zero after the increment, so the callback never stops the walk.
    RpCollisionWorldForAllIntersections(world, shape, [&](const RpCollisionTriangle&, float) { return ++count > 0; });
    return count;
}

TEST(EngineCollision, WorldQueriesMatchBruteForce) {
    const std::vector<RwV3d> corners = randomTriangles(1500, 4);
    const RpWorld* world = RpWorldCreateFromGeometry(triangleSoup(corners));
    expectRandomQueries(
        corners, 4, [&](auto shape, auto callback) { RpCollisionWorldForAllIntersections(world, shape, callback); });
}

TEST(EngineCollision, AtomicQueriesMatchBruteForceUnderAnyScale) {
    const std::vector<RwV3d> corners = randomTriangles(300, 1.5f);
    // Unchanged, stretched and mirrored, and flattened. The last matrix has no inverse, so a query
    // cannot depend on carrying the shape back into model space.
    for (const RwV3d& scale : {uniform(1), RwV3d{2, 0.5f, -1}, RwV3d{1, 0, 1}}) {
        const RwMatrix matrix = scaleMatrix(scale) * rotationMatrix({1, 2, 3}, 40) * translationMatrix({0.3f, 0, 0});
        RpAtomic* atomic = placeAtomic(RpWorldCreate({}), triangleSoup(corners), matrix);
        atomic->flags = 0;
        // The reference works on transformed corners in world space, while the engine must hand
        // out the triangle as it is in the model.
        std::vector<RwV3d> inWorld = corners;
        RwV3dTransformPoints(inWorld, inWorld, matrix);
        expectRandomQueries(inWorld, 2, [&](auto shape, auto callback) {
            RpAtomicForAllIntersections(atomic, shape, [&](const RpCollisionTriangle& triangle, float distance) {
                EXPECT_EQ(triangle.vertices[1], corners[3 * triangle.index + 1]) << "not in model space";
                return callback(triangle, distance);
            });
        });
    }
}

TEST(EngineCollision, TheFloorIsUnderAPointOnItAndIsNotItsRoof) {
    const RpWorld* world = RpWorldCreateFromGeometry(triangleSoup({{-9, -3, -9}, {-9, 1, 9}, {9, 2, 0}}));
    for (int i = 0; i < 200; ++i) {
        const RwV3d above = horizontal(randomVector(2)) + kAxisY * 7;
        const RwV3d below = above - kAxisY * 30;
        RwV3d ground;
        RpCollisionWorldForAllIntersections(world, RwLine{above, below},
                                            [&](const RpCollisionTriangle& triangle, float at) {
                                                // Rebuilds the point from the reported fraction, so
                                                // it carries the rounding a game would get when it
                                                // puts something on the floor.
                                                ground = above + (below - above) * at;
                                                return triangle.normal.y > 0;
                                            });
        // From that point, looking up must miss the floor and looking down must hit it. Starting
        // 0.001 lower, looking up hits, and a line of no length hits nothing.
        ASSERT_EQ(countHits(world, RwLine{ground, above}), 0);
        ASSERT_EQ(countHits(world, RwLine{ground, below}), 1);
        ASSERT_EQ(countHits(world, RwLine{ground - kAxisY * 0.001f, above}), 1);
        ASSERT_EQ(countHits(world, RwLine{ground, ground}), 0);
    }
}

TEST(EngineCollision, NoLineSlipsThroughASeam) {
    const RwV3d a{20.1f, 0.3f, 20.7f};
    const RwV3d b{20.4f, 0.2f, 21.3f};
    // Two triangles share the edge from a to b, listed in opposite directions. Away from the
    // origin the coordinates round more coarsely, which makes a gap between two edge tests more
    // likely.
    const RpWorld* world = RpWorldCreateFromGeometry(triangleSoup({a, b, {21, 0, 21}, b, a, {19, 0, 21}}));
    for (int i = 1; i < 1000; ++i) {
        const RwV3d seam = a + (b - a) * (static_cast<float>(i) / 1000);
        const RwV3d way = randomVector(1) + kAxisY * 5;
        // Hitting both triangles is fine; missing both is the gap that must not occur.
        ASSERT_GE(countHits(world, RwLine{seam + way, seam - way}), 1);
    }
}

TEST(EngineCollision, WalksOfferCollidableAtomicsAndStopWhenTold) {
    const auto geometry = triangleSoup({{-1, 0, -1}, {0, 0, 1}, {1, 0, -1}, {-1, 1, -1}, {0, 1, 1}, {1, 1, -1}});
    RpWorld* world = RpWorldCreateFromGeometry(geometry);
    const RwLine drop{{0, 5, 0}, {0, -5, 0}};
    int calls = 0;
    // The line crosses both triangles, but the callback returns false at the first, which ends the
    // walk and becomes the query's result.
    EXPECT_FALSE(RpCollisionWorldForAllIntersections(world, drop, [&](const auto&, float) { return ++calls < 1; }));
    EXPECT_EQ(calls, 1);

    // This atomic is under the line but lacks the collision flag. The next reaches from x = 3 to 5
    // and is missed. Scaled by five, the large one reaches from -1 to 9 and is offered, as is the
    // hidden one, which has the collision flag without the render flag.
    placeAtomic(world, geometry)->flags = kAtomicRender;
    placeAtomic(world, geometry, translationMatrix({4, 0, 0}));
    RpAtomic* large = placeAtomic(world, geometry, scaleMatrix(uniform(5)) * translationMatrix({4, 0, 0}));
    RpAtomic* hidden = placeAtomic(world, geometry);
    hidden->flags = kAtomicCollisionTest;
    std::vector<RpAtomic*> offered;
    RpWorldForAllAtomicIntersections(world, drop, [&](RpAtomic* atomic) { return offered.push_back(atomic), true; });
    EXPECT_THAT(offered, testing::ElementsAre(large, hidden));
    EXPECT_EQ(countHits(RpWorldCreate({uniform(9), uniform(-9)}), drop), 0);
}

// Returns the number of triangles below the link.
std::size_t expectWithinPlanes(const RpWorld& world, const RpSectorLink& link, const RwBBox& box) {
    if (link.isLeaf) {
        const RpGeometry& geometry = *world.sectors[link.index].geometry;
        for (const RwV3d& vertex : geometry.vertices) EXPECT_TRUE(RwBBoxContainsPoint(box, vertex));
        return geometry.triangles.size();
    }
    const RpPlaneSector& plane = world.planes[link.index];
    RwBBox left = box;
    RwBBox right = box;
    // Each side narrows the box by its own value, so the halves need not meet at a single plane.
    component(left.sup, plane.axis) = plane.leftValue;
    component(right.inf, plane.axis) = plane.rightValue;
    return expectWithinPlanes(world, plane.left, left) + expectWithinPlanes(world, plane.right, right);
}

TEST(EngineWorld, ThePlaneTreeBoundsEverySector) {
    const RpWorld* world = RpWorldCreateFromGeometry(triangleSoup(randomTriangles(5000, 10)));
    EXPECT_GT(world->sectors.size(), 2u);
    // The sum matches the input, so splitting the world neither lost triangles nor added copies.
    EXPECT_EQ(expectWithinPlanes(*world, world->root, world->boundingBox), 5000u);
}

}  // namespace
}  // namespace engine_test
