// Rooms come out as a grid of cells wherever other rooms cut through them. Lit by the world's light, a wall needs
// far fewer faces than that, so neighbouring cells of one surface are joined into larger rectangles.
#pragma once

#include <algorithm>
#include <map>
#include <tuple>

#include "mkdisc/kit.h"

inline kit::Mesh joinedFaces(const kit::Mesh& mesh) {
    using namespace kit;
    constexpr float kHair = 1e-3f;
    Mesh joined;
    for (const Piece& piece : mesh.pieces) {
        // Each face of a room is a rectangle across an axis: four corners, two triangles.
        struct Rectangle {
            float low[2], high[2];
        };
        struct Plane {
            float place;
            std::vector<Rectangle> boxes;
        };
        std::map<std::tuple<int, int, long>, Plane> planes;  // by axis, side and place
        Piece out{piece.paint};
        out.node = piece.node;
        for (size_t t = 0; t + 1 < piece.triangles.size(); t += 2) {
            const Vec normal = piece.vertices[piece.triangles[t][0]].normal;
            const int axis = std::abs(normal.x) > 0.99f ? 0 : std::abs(normal.y) > 0.99f ? 1 : 2;
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Rectangle box{{1e9, 1e9}, {-1e9, -1e9}};
            for (const int corner : {piece.triangles[t][0], piece.triangles[t][1], piece.triangles[t][2],
                                     piece.triangles[t + 1][0], piece.triangles[t + 1][1], piece.triangles[t + 1][2]}) {
                const Vec& p = piece.vertices[corner].pos;
                box.low[0] = std::min(box.low[0], along(p, u)), box.high[0] = std::max(box.high[0], along(p, u));
                box.low[1] = std::min(box.low[1], along(p, v)), box.high[1] = std::max(box.high[1], along(p, v));
            }
            const float place = along(piece.vertices[piece.triangles[t][0]].pos, axis);
            Plane& plane = planes[{axis, along(normal, axis) > 0, std::lround(place / kHair)}];
            if (plane.boxes.empty()) plane.place = place;
            plane.boxes.push_back(box);
        }

        const float tile = tileOf(piece.paint, 1);
        for (const auto& [key, plane] : planes) {
            const auto [axis, upwards, unused] = key;
            const std::vector<Rectangle>& boxes = plane.boxes;
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::vector<float> us, vs;
            for (const Rectangle& box : boxes) {
                us.insert(us.end(), {box.low[0], box.high[0]});
                vs.insert(vs.end(), {box.low[1], box.high[1]});
            }
            for (std::vector<float>* marks : {&us, &vs}) {
                std::ranges::sort(*marks);
                marks->erase(std::unique(marks->begin(), marks->end(), [](float a, float b) { return b - a < kHair; }),
                             marks->end());
            }
            const auto index = [](const std::vector<float>& marks, float value) {
                return int(std::ranges::lower_bound(marks, value - kHair) - marks.begin());
            };
            const int columns = int(us.size()) - 1, rows = int(vs.size()) - 1;
            std::vector<char> full(size_t(columns * rows), 0);
            for (const Rectangle& box : boxes) {
                for (int i = index(us, box.low[0]); i < index(us, box.high[0]); ++i) {
                    for (int j = index(vs, box.low[1]); j < index(vs, box.high[1]); ++j)
                        full[size_t(j * columns + i)] = 1;
                }
            }
            const auto isFull = [&](int i, int j) { return full[size_t(j * columns + i)] != 0; };
            for (int j = 0; j < rows; ++j) {
                for (int i = 0; i < columns; ++i) {
                    if (!isFull(i, j)) continue;
                    int width = 1, height = 1;
                    while (i + width < columns && isFull(i + width, j)) ++width;
                    const auto rowIsFull = [&](int row) {
                        for (int k = i; k < i + width; ++k) {
                            if (!isFull(k, row)) return false;
                        }
                        return true;
                    };
                    while (j + height < rows && rowIsFull(j + height)) ++height;
                    for (int b = j; b < j + height; ++b) {
                        for (int a = i; a < i + width; ++a) full[size_t(b * columns + a)] = 0;
                    }
                    Path corners(4);
                    const float u0 = us[size_t(i)], u1 = us[size_t(i + width)], v0 = vs[size_t(j)],
                                v1 = vs[size_t(j + height)];
                    const float cornersUV[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
                    for (int c = 0; c < 4; ++c) {
                        along(corners[size_t(c)], axis) = plane.place;
                        along(corners[size_t(c)], u) = cornersUV[c][0];
                        along(corners[size_t(c)], v) = cornersUV[c][1];
                    }
                    if (!upwards) std::ranges::reverse(corners);
                    out.addFace(corners, tile);
                }
            }
        }
        if (!out.triangles.empty()) joined.pieces.push_back(std::move(out));
    }
    return joined;
}
