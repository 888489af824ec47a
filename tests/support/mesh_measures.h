// What a recipe's mesh encloses and covers, for checking that fewer faces still make the same shape.
#pragma once

#include "mkdisc/kit.h"

// Positive for a closed surface that faces outwards. Away from the origin, a hole or a reversed face spoils it.
inline float volumeOf(const kit::Mesh& mesh) {
    double volume = 0;
    for (const kit::Piece& piece : mesh.at(3, 5, 7).pieces) {
        for (const auto& [a, b, c] : piece.triangles) {
            volume += dot(piece.vertices[a].pos, cross(piece.vertices[b].pos, piece.vertices[c].pos)) / 6;
        }
    }
    return float(volume);
}

inline float areaOf(const kit::Mesh& mesh) {
    double area = 0;
    for (const kit::Piece& piece : mesh.pieces) {
        for (const auto& [a, b, c] : piece.triangles) {
            const kit::Vec& p = piece.vertices[a].pos;
            area += RwV3dLength(cross(piece.vertices[b].pos - p, piece.vertices[c].pos - p)) / 2;
        }
    }
    return float(area);
}
