#include <gtest/gtest.h>

#include "mkdisc/kit.h"
#include "mkdisc/sample/factory/joined.h"

namespace {

using namespace kit;
using namespace factory;

// Positive for a closed surface that faces outwards. Away from the origin, a hole or a reversed face spoils it.
float volumeOf(const Mesh& mesh) {
    double volume = 0;
    for (const Piece& piece : mesh.at(3, 5, 7).pieces) {
        for (const auto& [a, b, c] : piece.triangles) {
            volume += dot(piece.vertices[a].pos, cross(piece.vertices[b].pos, piece.vertices[c].pos)) / 6;
        }
    }
    return float(volume);
}

void expectSameBounds(const Mesh& a, const Mesh& b) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(along(a.bounds().low, axis), along(b.bounds().low, axis), 1e-4) << axis;
        EXPECT_NEAR(along(a.bounds().high, axis), along(b.bounds().high, axis), 1e-4) << axis;
    }
}

TEST(FactoryShapes, JoinedRoomsStayClosedWithFewerCells) {
    const Paint p = stone(), q = brick();
    // A hall with a doorway in three of its walls, one of them painted apart, and a shaft up from its ceiling.
    const std::vector<Room> hall{{{0, 0, 0}, {8, 3, 6}, p, q, p},
                                 {{-1, 0, 2}, {0, 1, 3}, p, p, p},
                                 {{3, 0, 6}, {4, 1.5, 7}, q, q, q},
                                 {{8, 0.5, 4}, {9, 1, 5}, p, p, p},
                                 {{5, 3, 1}, {6, 4, 2}, p, p, p}};
    const Mesh cells = rooms(hall), whole = joined(cells);
    EXPECT_NEAR(volumeOf(whole), volumeOf(cells), 0.01);
    EXPECT_LT(whole.triangleCount(), cells.triangleCount() / 2);
    expectSameBounds(whole, cells);

    // What is not a room's rectangles passes as it is.
    const Mesh round = sphere(1, p);
    EXPECT_EQ(joined(round).triangleCount(), round.triangleCount());
}

TEST(FactoryShapes, CoarseRingsAndGearsKeepTheirSize) {
    const Paint p = kBrass;
    for (const int round : {3, 4}) {
        const Mesh ring = hoop(2, 0.5, p, 12, round);
        EXPECT_GT(volumeOf(ring), 0) << round;
        expectSameBounds(ring, torus(2, 0.5, p, 12));
        EXPECT_LT(ring.triangleCount(), torus(2, 0.5, p, 12).triangleCount()) << round;
    }
    const Mesh mounted = mountedGear(0.6, 12), whole = gear(0.6, 12);
    expectSameBounds(mounted, whole);
    for (const Piece& piece : mounted.pieces) {
        for (const auto& [a, b, c] : piece.triangles) {
            const Vec normal =
                cross(piece.vertices[b].pos - piece.vertices[a].pos, piece.vertices[c].pos - piece.vertices[a].pos);
            EXPECT_GT(unit(normal).z, -0.99f) << "a face towards its back is left";
        }
    }
    EXPECT_LT(mounted.triangleCount(), whole.triangleCount());
}

TEST(FactoryShapes, OnlyTheUndersidesOnTheFloorGo) {
    const Paint p = stone();
    // A box on the floor, one above it, and a mat lying on it face up.
    const Mesh all = box(1, 1, 1, p).at(0, -2, 0) + box(1, 1, 1, p).at(3, -1, 0) + disk(0.5, p).at(5, -2, 0);
    const Mesh kept = all.withoutUndersides(-2);
    EXPECT_EQ(kept.triangleCount(), all.triangleCount() - 2);
    expectSameBounds(kept, all);
}

}  // namespace
