#include <gtest/gtest.h>

#include "mkdisc/kit.h"
#include "mkdisc/sample/spirit/walls.h"

namespace {

using namespace kit;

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

float areaOf(const Mesh& mesh) {
    double area = 0;
    for (const Piece& piece : mesh.pieces) {
        for (const auto& [a, b, c] : piece.triangles) {
            const Vec& p = piece.vertices[a].pos;
            area += RwV3dLength(cross(piece.vertices[b].pos - p, piece.vertices[c].pos - p)) / 2;
        }
    }
    return float(area);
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

TEST(SpiritShapes, JoinedRoomsKeepTheirSurfacesWithFewerFacesAndNoCracks) {
    const Paint p = stone(), q = brick();
    // A hall with two doorways in one wall, one in another painted apart, and a shaft up from its ceiling.
    const std::vector<Room> hall{{{0, 0, 0}, {8, 3, 6}, p, q, p},
                                 {{2, 0.5, -1}, {3, 1.5, 0}, p, p, p},
                                 {{5, 1, -1}, {6, 2, 0}, p, p, p},
                                 {{8, 0.5, 4}, {9, 1, 5}, q, q, q},
                                 {{5, 3, 1}, {6, 4, 2}, p, p, p}};
    const Mesh cells = rooms(hall), whole = spirit::joinedFaces(cells);
    EXPECT_NEAR(volumeOf(whole), volumeOf(cells), 0.01);
    EXPECT_NEAR(areaOf(whole), areaOf(cells), 0.01);
    EXPECT_LT(whole.triangleCount(), cells.triangleCount() / 2);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(along(whole.bounds().low, axis), along(cells.bounds().low, axis), 1e-4) << axis;
        EXPECT_NEAR(along(whole.bounds().high, axis), along(cells.bounds().high, axis), 1e-4) << axis;
    }
    ASSERT_EQ(whole.pieces.size(), cells.pieces.size());
    for (size_t i = 0; i < whole.pieces.size(); ++i) {
        EXPECT_EQ(whole.pieces[i].paint.colour, cells.pieces[i].paint.colour) << i;
        EXPECT_EQ(tJunctionsIn(whole.pieces[i]), 0) << i;
    }
}

TEST(SpiritShapes, AChainOfCoarseLinksHangsLikeTheKitsOne) {
    const Vec from{0, 0.05, 0}, to{0, -0.9, 0};
    const Mesh coarse = kit::chain(from, to, 0.15, 3), fine = kit::chain(from, to, 0.15);
    EXPECT_LT(coarse.triangleCount(), fine.triangleCount());
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(along(coarse.bounds().low, axis), along(fine.bounds().low, axis), 0.01) << axis;
        EXPECT_NEAR(along(coarse.bounds().high, axis), along(fine.bounds().high, axis), 0.01) << axis;
    }
}

}  // namespace
