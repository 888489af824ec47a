// Rooms come out as a grid of cells wherever other rooms cut through them. Lit by the world's light, a wall needs
// far fewer faces than that, so neighbouring cells of one surface are joined into larger rectangles.
#pragma once

#include <algorithm>
#include <map>
#include <tuple>

#include "mkdisc/kit.h"

namespace spirit::walls {

using namespace kit;

inline constexpr float kHair = 1e-3f;

struct Rectangle {
    float low[2], high[2];  // along the plane's two other axes
};

// The faces of a piece that lie in one plane and face one way.
struct Plane {
    int axis = 0;
    bool upwards = false;
    float place = 0;
    std::vector<Rectangle> boxes;
};

struct Span {
    int i0, j0, i1, j1;  // grid lines
};

inline int otherAxis(int axis, int which) { return (axis + 1 + which) % 3; }

// Each face of a room is a rectangle across an axis: four corners, two triangles.
inline std::vector<Plane> planesOf(const Piece& piece) {
    std::map<std::tuple<int, bool, long>, Plane> planes;
    for (size_t t = 0; t + 1 < piece.triangles.size(); t += 2) {
        const Vec normal = piece.vertices[piece.triangles[t][0]].normal;
        const int axis = std::abs(normal.x) > 0.99f ? 0 : std::abs(normal.y) > 0.99f ? 1 : 2;
        Rectangle box{{1e9, 1e9}, {-1e9, -1e9}};
        for (const Triangle& triangle : {piece.triangles[t], piece.triangles[t + 1]}) {
            for (const int corner : triangle) {
                for (int k = 0; k < 2; ++k) {
                    const float at = along(piece.vertices[corner].pos, otherAxis(axis, k));
                    box.low[k] = std::min(box.low[k], at);
                    box.high[k] = std::max(box.high[k], at);
                }
            }
        }
        const float place = along(piece.vertices[piece.triangles[t][0]].pos, axis);
        const bool upwards = along(normal, axis) > 0;
        Plane& plane = planes[{axis, upwards, std::lround(place / kHair)}];
        if (plane.boxes.empty()) plane = {axis, upwards, place, {}};
        plane.boxes.push_back(box);
    }
    std::vector<Plane> all;
    all.reserve(planes.size());
    for (auto& entry : planes) all.push_back(std::move(entry.second));
    return all;
}

inline std::vector<float> marksOf(const std::vector<Rectangle>& boxes, int k) {
    std::vector<float> marks;
    for (const Rectangle& box : boxes) marks.insert(marks.end(), {box.low[k], box.high[k]});
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end(), [](float a, float b) { return b - a < kHair; }), marks.end());
    return marks;
}

inline int indexOf(const std::vector<float>& marks, float value) {
    return int(std::lower_bound(marks.begin(), marks.end(), value - kHair) - marks.begin());
}

// Greedily, row by row: as wide as it goes, then as high.
inline std::vector<Span> spansOf(std::vector<char> full, int columns, int rows) {
    const auto cell = [&](int i, int j) -> char& { return full[size_t(j) * size_t(columns) + size_t(i)]; };
    std::vector<Span> spans;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            if (!cell(i, j)) continue;
            int width = 1, height = 1;
            while (i + width < columns && cell(i + width, j)) ++width;
            const auto rowIsFull = [&](int row) {
                for (int k = i; k < i + width; ++k) {
                    if (!cell(k, row)) return false;
                }
                return true;
            };
            while (j + height < rows && rowIsFull(j + height)) ++height;
            for (int b = j; b < j + height; ++b) {
                for (int a = i; a < i + width; ++a) cell(a, b) = 0;
            }
            spans.push_back({i, j, i + width, j + height});
        }
    }
    return spans;
}

inline void addPlane(Piece& out, const Plane& plane, float tile) {
    const std::vector<float> us = marksOf(plane.boxes, 0), vs = marksOf(plane.boxes, 1);
    const int columns = int(us.size()) - 1, rows = int(vs.size()) - 1;
    std::vector<char> full(size_t(columns) * size_t(rows), 0);
    for (const Rectangle& box : plane.boxes) {
        for (int i = indexOf(us, box.low[0]); i < indexOf(us, box.high[0]); ++i) {
            for (int j = indexOf(vs, box.low[1]); j < indexOf(vs, box.high[1]); ++j)
                full[size_t(j) * size_t(columns) + size_t(i)] = 1;
        }
    }
    const std::vector<Span> spans = spansOf(full, columns, rows);
    std::vector<char> isCorner(size_t(columns + 1) * size_t(rows + 1), 0);
    const auto corner = [&](int i, int j) -> char& { return isCorner[size_t(j) * size_t(columns + 1) + size_t(i)]; };
    for (const Span& span : spans) {
        corner(span.i0, span.j0) = corner(span.i1, span.j0) = corner(span.i0, span.j1) = corner(span.i1, span.j1) = 1;
    }

    // Textured by place, as a room's faces are.
    Vec normal;
    along(normal, plane.axis) = plane.upwards ? 1.0f : -1.0f;
    const Vec right = std::abs(normal.y) > 0.999f ? kAxisX : unit(cross(kAxisY, normal));
    const Vec down = cross(right, normal);
    const int u = otherAxis(plane.axis, 0), v = otherAxis(plane.axis, 1);
    for (const Span& span : spans) {
        std::vector<std::pair<int, int>> ring;  // anticlockwise about the axis
        const auto visit = [&](int i, int j) {
            if (corner(i, j)) ring.emplace_back(i, j);
        };
        for (int i = span.i0; i < span.i1; ++i) visit(i, span.j0);
        for (int j = span.j0; j < span.j1; ++j) visit(span.i1, j);
        for (int i = span.i1; i > span.i0; --i) visit(i, span.j1);
        for (int j = span.j1; j > span.j0; --j) visit(span.i0, j);
        if (!plane.upwards) std::reverse(ring.begin(), ring.end());

        const int first = int(out.vertices.size());
        for (const auto& point : ring) {
            Vec p;
            along(p, plane.axis) = plane.place;
            along(p, u) = us[size_t(point.first)];
            along(p, v) = vs[size_t(point.second)];
            out.vertices.push_back({p, normal, {dot(p, right) / tile, dot(p, down) / tile}});
        }
        // Ears cut off one by one, never with all three corners on one edge, so that every point keeps its place.
        std::vector<size_t> left(ring.size());
        for (size_t k = 0; k < left.size(); ++k) left[k] = k;
        const auto inLine = [&](const std::vector<size_t>& points) {
            const auto sameAs = [&](auto coordinate) {
                return std::all_of(points.begin(), points.end(),
                                   [&](size_t k) { return coordinate(ring[k]) == coordinate(ring[points[0]]); });
            };
            return sameAs([](const std::pair<int, int>& point) { return point.first; }) ||
                   sameAs([](const std::pair<int, int>& point) { return point.second; });
        };
        while (left.size() >= 3) {
            const size_t n = left.size();
            size_t ear = n;
            for (size_t k = 0; k < n && ear == n; ++k) {
                std::vector<size_t> rest = left;
                rest.erase(rest.begin() + std::ptrdiff_t(k));
                if (!inLine({left[(k + n - 1) % n], left[k], left[(k + 1) % n]}) && (n == 3 || !inLine(rest))) ear = k;
            }
            if (ear == n) break;
            const int a = first + int(left[(ear + n - 1) % n]), b = first + int(left[ear]),
                      c = first + int(left[(ear + 1) % n]);
            out.triangles.push_back({a, b, c});
            left.erase(left.begin() + std::ptrdiff_t(ear));
        }
    }
}

}  // namespace spirit::walls

namespace spirit {

// The same surfaces as the rooms, each rectangle cut into triangles at every corner on its edges, its neighbours' as
// well as its own, so that the light is carried alike on both sides of an edge.
inline kit::Mesh joinedFaces(const kit::Mesh& rooms) {
    using namespace kit;
    using namespace walls;
    Mesh joined;
    for (const Piece& piece : rooms.pieces) {
        Piece out{piece.paint};
        out.node = piece.node;
        for (const Plane& plane : planesOf(piece)) addPlane(out, plane, tileOf(piece.paint, 1));
        if (!out.triangles.empty()) joined.pieces.push_back(std::move(out));
    }
    return joined;
}

}  // namespace spirit
