// Faces that nothing ever sees.
#pragma once

#include <cmath>

#include "mkdisc/kit.h"

namespace factory {

// Leaves out what lies flat on the floor at `floor` facing down onto it: the bottoms of what stands there.
inline kit::Mesh offTheFloor(kit::Mesh mesh, float floor) {
    for (kit::Piece& piece : mesh.pieces) {
        std::erase_if(piece.triangles, [&](const kit::Triangle& t) {
            const kit::Vec a = piece.vertices[t[0]].pos, b = piece.vertices[t[1]].pos, c = piece.vertices[t[2]].pos;
            const auto onFloor = [&](const kit::Vec& p) { return std::abs(p.y - floor) < 1e-3f; };
            return onFloor(a) && onFloor(b) && onFloor(c) && cross(b - a, c - a).y < 0;
        });
    }
    return mesh;
}

}  // namespace factory
