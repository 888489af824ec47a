// Rooms cut every wall, floor and ceiling of a hall along the planes of every passage that touches it anywhere, so that
// a big hall with many doorways is a grid of thin cells. This keeps on each surface only the lines of its own openings.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "mkdisc/kit.h"

namespace factory {

namespace joining {

struct Cell {
    float u0, u1, v0, v1;
};

// The lines of a surface's grid, in order and without repeats.
inline std::vector<float> linesOf(std::vector<float> lines) {
    std::ranges::sort(lines);
    lines.erase(std::unique(lines.begin(), lines.end(), [](float a, float b) { return b - a < 1e-4f; }), lines.end());
    return lines;
}

inline int lineAt(const std::vector<float>& lines, float value) {
    return int(std::ranges::min_element(lines, {}, [&](float line) { return std::abs(line - value); }) - lines.begin());
}

}  // namespace joining

inline kit::Mesh joined(const kit::Mesh& rooms) {
    using namespace joining;
    kit::Mesh result;
    for (const kit::Piece& piece : rooms.pieces) {
        // Each face of a room is a rectangle of four corners and two triangles; anything else is left as it is.
        const std::size_t faces = piece.triangles.size() / 2;
        if (piece.vertices.size() != 4 * faces || piece.triangles.size() != 2 * faces) {
            result.pieces.push_back(piece);
            continue;
        }
        // The faces of one plane that face one way, and at which ends of their two spans a face's corners lie.
        struct Surface {
            int axis = 0;
            float plane = 0;
            std::array<std::array<bool, 2>, 4> ends{};
            std::vector<Cell> cells;
        };
        std::map<std::tuple<int, int, int>, Surface> surfaces;  // by axis, facing and plane
        for (std::size_t f = 0; f < faces; ++f) {
            const kit::Vertex* corner = &piece.vertices[4 * f];
            const kit::Vec normal = corner[0].normal;
            const int axis = kit::greatest(3, [&](int a) { return std::abs(kit::along(normal, a)); });
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const float plane = kit::along(corner[0].pos, axis);
            Cell cell{1e9, -1e9, 1e9, -1e9};
            for (int k = 0; k < 4; ++k) {
                cell.u0 = std::min(cell.u0, kit::along(corner[k].pos, u));
                cell.u1 = std::max(cell.u1, kit::along(corner[k].pos, u));
                cell.v0 = std::min(cell.v0, kit::along(corner[k].pos, v));
                cell.v1 = std::max(cell.v1, kit::along(corner[k].pos, v));
            }
            Surface& surface = surfaces[{axis, kit::along(normal, axis) > 0, kit::nearest(plane * 1e4f)}];
            surface.axis = axis;
            surface.plane = plane;
            for (int k = 0; k < 4; ++k) {
                surface.ends[k] = {kit::along(corner[k].pos, u) > (cell.u0 + cell.u1) / 2,
                                   kit::along(corner[k].pos, v) > (cell.v0 + cell.v1) / 2};
            }
            surface.cells.push_back(cell);
        }

        kit::Piece joinedPiece{piece.paint};
        joinedPiece.node = piece.node;
        const float tile = kit::tileOf(piece.paint, 1);
        for (const auto& entry : surfaces) {
            const Surface& surface = entry.second;
            std::vector<float> us, vs;
            for (const Cell& cell : surface.cells) {
                us.insert(us.end(), {cell.u0, cell.u1});
                vs.insert(vs.end(), {cell.v0, cell.v1});
            }
            us = linesOf(us);
            vs = linesOf(vs);
            const int columns = int(us.size()) - 1, rows = int(vs.size()) - 1;
            std::vector<char> filled(std::size_t(columns) * std::size_t(rows), 0);
            const auto at = [&](int i, int j) -> char& {
                return filled[std::size_t(j) * std::size_t(columns) + std::size_t(i)];
            };
            for (const Cell& cell : surface.cells) {
                for (int i = lineAt(us, cell.u0); i < lineAt(us, cell.u1); ++i) {
                    for (int j = lineAt(vs, cell.v0); j < lineAt(vs, cell.v1); ++j) at(i, j) = 1;
                }
            }
            // A line stays only where an opening begins or ends on it, so that what is left is still a grid whose
            // cells meet corner to corner, as the light baked into them needs.
            std::vector<int> keptU{0}, keptV{0};
            for (int i = 1; i < columns; ++i) {
                for (int j = 0; j < rows; ++j) {
                    if (at(i - 1, j) != at(i, j)) {
                        keptU.push_back(i);
                        break;
                    }
                }
            }
            for (int j = 1; j < rows; ++j) {
                for (int i = 0; i < columns; ++i) {
                    if (at(i, j - 1) != at(i, j)) {
                        keptV.push_back(j);
                        break;
                    }
                }
            }
            keptU.push_back(columns);
            keptV.push_back(rows);
            const int u = (surface.axis + 1) % 3, v = (surface.axis + 2) % 3;
            for (std::size_t a = 1; a < keptU.size(); ++a) {
                for (std::size_t b = 1; b < keptV.size(); ++b) {
                    if (!at(keptU[a - 1], keptV[b - 1])) continue;
                    kit::Path corners(4);
                    for (int k = 0; k < 4; ++k) {
                        kit::along(corners[k], surface.axis) = surface.plane;
                        kit::along(corners[k], u) = us[surface.ends[k][0] ? keptU[a] : keptU[a - 1]];
                        kit::along(corners[k], v) = vs[surface.ends[k][1] ? keptV[b] : keptV[b - 1]];
                    }
                    joinedPiece.addFace(corners, tile);
                }
            }
        }
        result.pieces.push_back(std::move(joinedPiece));
    }
    return result;
}

}  // namespace factory
