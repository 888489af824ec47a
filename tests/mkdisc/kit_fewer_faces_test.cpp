// The kit's ways of making the same things of fewer faces: joined room walls, coarse rings, links and gears, and
// leaving out what lies face down on the floor.

#include <gtest/gtest.h>

#include "mkdisc/kit.h"
#include "support/mesh_measures.h"

namespace {

using namespace kit;

void expectSameBounds(const Mesh& a, const Mesh& b, float within = 1e-4f) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(along(a.bounds().low, axis), along(b.bounds().low, axis), within) << axis;
        EXPECT_NEAR(along(a.bounds().high, axis), along(b.bounds().high, axis), within) << axis;
    }
}

// A corner of one face in the middle of the edge of another in its plane, where the light would not match on the
// two sides of the edge.
int tJunctionsIn(const Piece& piece) {
    int found = 0;
    for (const Triangle& t : piece.triangles) {
        for (int i = 0; i < 3; ++i) {
            const Vec a = piece.vertices[t[i]].pos, b = piece.vertices[t[(i + 1) % 3]].pos;
            for (const Vertex& vertex : piece.vertices) {
                if (dot(vertex.normal, piece.vertices[t[i]].normal) < 0.99f) continue;
                const Vec p = vertex.pos;
                const float along = dot(p - a, b - a) / dot(b - a, b - a);
                const bool inside = along > 1e-3f && along < 1 - 1e-3f;
                if (inside && RwV3dLength(cross(p - a, b - a)) < 1e-5f) ++found;
            }
        }
    }
    return found;
}

TEST(KitFewerFaces, JoinedRoomsKeepTheirSurfacesWithFewerFacesAndNoCracks) {
    const Paint p = stone(), q = brick();
    const std::vector<std::pair<const char*, std::vector<Room>>> halls{
        {"two doorways in one wall, one in another painted apart, and a shaft up from the ceiling",
         {{{0, 0, 0}, {8, 3, 6}, p, q, p},
          {{2, 0.5, -1}, {3, 1.5, 0}, p, p, p},
          {{5, 1, -1}, {6, 2, 0}, p, p, p},
          {{8, 0.5, 4}, {9, 1, 5}, q, q, q},
          {{5, 3, 1}, {6, 4, 2}, p, p, p}}},
        {"a doorway in three walls, one of them painted apart, and a shaft up from the ceiling",
         {{{0, 0, 0}, {8, 3, 6}, p, q, p},
          {{-1, 0, 2}, {0, 1, 3}, p, p, p},
          {{3, 0, 6}, {4, 1.5, 7}, q, q, q},
          {{8, 0.5, 4}, {9, 1, 5}, p, p, p},
          {{5, 3, 1}, {6, 4, 2}, p, p, p}}},
    };
    for (const auto& [name, hall] : halls) {
        SCOPED_TRACE(name);
        const Mesh cells = rooms(hall), whole = joinedFaces(cells);
        EXPECT_NEAR(volumeOf(whole), volumeOf(cells), 0.01);
        EXPECT_NEAR(areaOf(whole), areaOf(cells), 0.01);
        EXPECT_LT(whole.triangleCount(), cells.triangleCount() / 2);
        expectSameBounds(whole, cells);
        ASSERT_EQ(whole.pieces.size(), cells.pieces.size());
        for (size_t i = 0; i < whole.pieces.size(); ++i) {
            EXPECT_EQ(whole.pieces[i].paint.colour, cells.pieces[i].paint.colour) << i;
            EXPECT_EQ(tJunctionsIn(whole.pieces[i]), 0) << i;
        }
    }

    // What is not a room's rectangles passes as it is.
    const Mesh round = sphere(1, p);
    EXPECT_EQ(joinedFaces(round).triangleCount(), round.triangleCount());
}

TEST(KitFewerFaces, CoarseRingsAndGearsKeepTheirSize) {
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

TEST(KitFewerFaces, AChainOfCoarseLinksHangsLikeAFineOne) {
    const Vec from{0, 0.05, 0}, to{0, -0.9, 0};
    const Mesh coarse = chain(from, to, 0.15, 3), fine = chain(from, to, 0.15);
    EXPECT_LT(coarse.triangleCount(), fine.triangleCount());
    expectSameBounds(coarse, fine, 0.01f);
}

TEST(KitFewerFaces, OnlyTheUndersidesOnTheFloorGo) {
    const Paint p = stone();
    // A box on the floor, one above it, and a mat lying on it face up.
    const Mesh all = box(1, 1, 1, p).at(0, -2, 0) + box(1, 1, 1, p).at(3, -1, 0) + disk(0.5, p).at(5, -2, 0);
    const Mesh kept = all.withoutUndersides(-2);
    EXPECT_EQ(kept.triangleCount(), all.triangleCount() - 2);
    expectSameBounds(kept, all);
}

}  // namespace
