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
            struct Span {
                int i0, j0, i1, j1;  // in grid lines
            };
            std::vector<Span> spans;
            std::vector<char> isCorner(size_t((columns + 1) * (rows + 1)), 0);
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
                    spans.push_back({i, j, i + width, j + height});
                    for (const int a : {i, i + width}) {
                        for (const int b : {j, j + height}) isCorner[size_t(b * (columns + 1) + a)] = 1;
                    }
                }
            }

            // Each rectangle is a fan through every corner on its edges, its neighbours' as well as its own, so that
            // the light is carried alike on both sides of an edge.
            const Vec normal = [&] {
                Vec n;
                along(n, axis) = upwards ? 1.0f : -1.0f;
                return n;
            }();
            const Vec right = std::abs(normal.y) > 0.999f ? kAxisX : unit(cross(kAxisY, normal));
            const Vec down = cross(right, normal);
            const auto vertexAt = [&](float a, float b) {
                Vec p;
                along(p, axis) = plane.place;
                along(p, u) = a;
                along(p, v) = b;
                out.vertices.push_back({p, normal, {dot(p, right) / tile, dot(p, down) / tile}});
                return int(out.vertices.size()) - 1;
            };
            for (const Span& span : spans) {
                std::vector<std::pair<int, int>> ring;  // anticlockwise about +axis, from the low corner
                const auto visit = [&](int a, int b) {
                    if (isCorner[size_t(b * (columns + 1) + a)]) ring.emplace_back(a, b);
                };
                for (int a = span.i0; a < span.i1; ++a) visit(a, span.j0);
                for (int b = span.j0; b < span.j1; ++b) visit(span.i1, b);
                for (int a = span.i1; a > span.i0; --a) visit(a, span.j1);
                for (int b = span.j1; b > span.j0; --b) visit(span.i0, b);
                if (!upwards) std::ranges::reverse(ring);
                std::ranges::rotate(ring, std::ranges::find(ring, std::pair(span.i0, span.j0)));
                const int first = int(out.vertices.size());
                for (const auto& [a, b] : ring) vertexAt(us[size_t(a)], vs[size_t(b)]);
                // A fan from the first corner, less the triangles along its own two edges, which have no area.
                const auto inLine = [&](int k, int l) {
                    return (ring[0].first == ring[size_t(k)].first && ring[0].first == ring[size_t(l)].first) ||
                           (ring[0].second == ring[size_t(k)].second && ring[0].second == ring[size_t(l)].second);
                };
                for (int k = 1; k + 1 < int(ring.size()); ++k) {
                    if (!inLine(k, k + 1)) out.triangles.push_back({first, first + k, first + k + 1});
                }
            }
        }
        if (!out.triangles.empty()) joined.pieces.push_back(std::move(out));
    }
    return joined;
}
