/*
 * Builds the large shapes of a place: rooms, solid blocks with holes, ground and cliffs. rooms and
 * carved share one method: cutsThrough divides a box into cells, forEachSide visits the sides of
 * each cell, and a side becomes a face where air meets solid, judged by a point just before it and
 * one just behind. Since this leaves many small faces, joinedFaces can merge those of rooms
 * afterwards, plane by plane. terrain and cliffs instead lay a grid of vertices and shape it by a
 * height function or by chance.
 */
#include "mkdisc/kit/places.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "mkdisc/kit/shapes.h"

namespace kit {
namespace {

constexpr float kHair = 1e-3f;
// The limit is a slope of about 44 degrees.
constexpr float kSteep = 0.72f;  // the upward part of the normal below which ground counts as a slope

// The planes that cut a box into cells which lie wholly inside or wholly outside each of the others.
using Cuts = std::array<std::vector<float>, 3>;

// Boxes that merely share a face count too, so that a doorway's outline is cut into the wall it
// adjoins.
bool touches(const Bounds& a, const Bounds& b) {
    return std::ranges::all_of(std::array{0, 1, 2}, [&](int axis) {
        return along(a.low, axis) < along(b.high, axis) + kHair && along(b.low, axis) < along(a.high, axis) + kHair;
    });
}

Cuts cutsThrough(const Bounds& whole, const std::vector<Bounds>& others) {
    Cuts cuts;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = along(whole.low, axis), high = along(whole.high, axis);
        std::vector<float>& planes = cuts[axis] = {low, high};
        for (const Bounds& other : others) {
            if (!touches(whole, other)) continue;
            // Planes outside the box move to its border and merge with it there: a box from 0 to
            // 10 and another from 4 to 12 give 0, 4, 10.
            planes.push_back(std::clamp(along(other.low, axis), low, high));
            planes.push_back(std::clamp(along(other.high, axis), low, high));
        }
        std::ranges::sort(planes);
        // Without this, nearly equal planes would make cells too thin for the test points of
        // sideOf.
        planes.erase(std::unique(planes.begin(), planes.end(), [](float a, float b) { return b - a < kHair; }),
                     planes.end());
    }
    return cuts;
}

// One side of a cell.
struct Side {
    Path corners;  // anticlockwise from outside the cell
    Vec normal;
    Vec within;  // points just either side of it
    Vec beyond;
};

// u and v follow axis in cyclic order, so low, high u, high both, high v runs anticlockwise about
// the positive axis. The lower side looks the other way and has its corners reversed.
Side sideOf(const Bounds& cell, int axis, bool upper) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    Side side{Path(4, cell.low)};
    for (Vec& corner : side.corners) along(corner, axis) = along(upper ? cell.high : cell.low, axis);
    along(side.corners[1], u) = along(side.corners[2], u) = along(cell.high, u);
    along(side.corners[2], v) = along(side.corners[3], v) = along(cell.high, v);
    if (!upper) std::ranges::reverse(side.corners);
    along(side.normal, axis) = upper ? 1 : -1;
    // Corners 0 and 2 are opposite each other in either order.
    const Vec middle = (side.corners[0] + side.corners[2]) * 0.5f;
    side.within = middle - side.normal * (2 * kHair);
    side.beyond = middle + side.normal * (2 * kHair);
    return side;
}

// A side between two cells is visited twice, once from each, and the visitor must choose. A box
// thinner than kHair along some axis has a single plane there, hence no cells and no visits.
void forEachSide(const Cuts& cuts, const std::function<void(Side)>& visit) {
    const auto& [xs, ys, zs] = cuts;
    for (size_t i = 1; i < xs.size(); ++i) {
        for (size_t j = 1; j < ys.size(); ++j) {
            for (size_t k = 1; k < zs.size(); ++k) {
                const Bounds cell{{xs[i - 1], ys[j - 1], zs[k - 1]}, {xs[i], ys[j], zs[k]}};
                // side / 2 is the axis; odd numbers are the upper sides.
                for (int side = 0; side < 6; ++side) visit(sideOf(cell, side / 2, side % 2));
            }
        }
    }
}

// The first box that holds the point; past the last when none does.
size_t firstHolding(const std::vector<Bounds>& boxes, const Vec& point) {
    return std::ranges::find_if(boxes, [&](const Bounds& box) { return box.holds(point); }) - boxes.begin();
}

float landscapeTile(const Paint& paint) { return paint.tile > 0 ? paint.tile : 1.2f; }

// Lays the texture on from the side that the triangle most faces, so that it is not smeared down a slope.
void addSlope(Piece& piece, const std::array<Vertex, 3>& corners, const Vec& normal) {
    const int first = int(piece.vertices.size());
    // The corners are copied for each triangle, since its neighbour may take its texture from
    // another side and need other coordinates at the same point.
    for (Vertex vertex : corners) {
        const float across = std::abs(normal.x) > std::abs(normal.z) ? vertex.pos.z : vertex.pos.x;
        vertex.uv = Vec2{across, -vertex.pos.y} * (1 / landscapeTile(piece.paint));
        piece.vertices.push_back(vertex);
    }
    piece.triangles.push_back({first, first + 1, first + 2});
}

}  // namespace

Mesh rooms(const std::vector<Room>& all) {
    std::vector<Bounds> air;
    air.reserve(all.size());
    for (const Room& room : all) air.push_back(Bounds::between(room.corner, room.opposite));

    Mesh mesh;
    for (size_t i = 0; i < all.size(); ++i) {
        std::array surfaces{Piece{all[i].floor}, Piece{all[i].walls}, Piece{all[i].ceiling}};
        forEachSide(cutsThrough(air[i], air), [&](Side side) {
            // A side is left out if there is air beyond it, which opens the way between adjoining
            // rooms. Where rooms overlap, the space belongs to the first of them: of rooms from 0
            // to 4 and from 3 to 8, the second makes no faces between 3 and 4, so none is doubled.
            if (firstHolding(air, side.beyond) < air.size() || firstHolding(air, side.within) != i) return;
            // normal.y is -1, 0 or 1 and picks floor, walls or ceiling.
            Piece& piece = surfaces[1 + int(side.normal.y)];
            // A room is seen from inside, while the corners run anticlockwise from outside.
            std::ranges::reverse(side.corners);
            if (!piece.paint.isNone()) piece.addFace(side.corners, tileOf(piece.paint, 1));
        });
        for (Piece& piece : surfaces) {
            if (!piece.triangles.empty()) mesh.pieces.push_back(std::move(piece));
        }
    }
    return mesh;
}

Mesh carved(const Vec& corner, const Vec& opposite, const Paint& paint, const std::vector<Bounds>& holes) {
    const Bounds whole = Bounds::between(corner, opposite);
    std::vector<Bounds> air;
    air.reserve(holes.size());
    // Holes may be given by any two opposite corners, in any order.
    for (const Bounds& hole : holes) air.push_back(Bounds::between(hole.low, hole.high));
    const auto isSolid = [&](const Vec& p) { return whole.holds(p) && firstHolding(air, p) == air.size(); };

    Piece piece{paint};
    forEachSide(cutsThrough(whole, air), [&](const Side& side) {
        // Covers the block's skin and the walls of its holes alike. Where a hole reaches the skin,
        // the point within lies in air and the skin stays open.
        if (isSolid(side.within) && !isSolid(side.beyond)) piece.addFace(side.corners, tileOf(paint, 1));
    });
    return Mesh{{std::move(piece)}};
}

Mesh terrain(Vec2 corner, Vec2 opposite, float cell, const Heights& height, const Paint& flat, const Paint& steep) {
    const Bounds area = Bounds::between({corner.x, 0, corner.y}, {opposite.x, 0, opposite.y});
    // The cell size is a wish: a width of 10 with cells of 3 gives 3 columns of 3.33, so that the
    // ground ends exactly at its corners.
    const int columns = std::max(1, nearest(area.size().x / cell)), rows = std::max(1, nearest(area.size().z / cell));
    Piece ground{flat}, slopes{steep.isNone() ? flat : steep};
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            const float x = mix(area.low.x, area.high.x, float(i) / float(columns));
            const float z = mix(area.low.z, area.high.z, float(j) / float(rows));
            ground.vertices.push_back({{x, height(x, z), z}, kAxisY, Vec2{x, z} * (1 / landscapeTile(flat))});
            if (i == 0 || j == 0) continue;
            // The four corners of the cell that ends at this vertex, a and b in the row before.
            // The first row and column have no such cell.
            const int d = j * (columns + 1) + i, c = d - 1, b = d - columns - 1, a = b - 1;
            ground.triangles.insert(ground.triangles.end(), {{a, c, d}, {a, d, b}});
        }
    }
    // Before the steep triangles are taken out, so that slopes and flat ground carry the same
    // normals where they meet.
    ground.computeNormals();
    std::erase_if(ground.triangles, [&](const Triangle& t) {
        const std::array corners{ground.vertices[t[0]], ground.vertices[t[1]], ground.vertices[t[2]]};
        const Vec normal = unit(cross(corners[1].pos - corners[0].pos, corners[2].pos - corners[0].pos));
        // The steep triangle moves to the other piece as it is erased. Its old vertices stay in
        // ground, which keeps the indices of the remaining triangles valid.
        if (normal.y < kSteep) addSlope(slopes, corners, normal);
        return normal.y < kSteep;
    });
    return Mesh{{std::move(ground), std::move(slopes)}};
}

Mesh cliffs(const Outline& outline, float bottom, float top, const Paint& paint, float cell) {
    Path foot;
    float area = 0;
    // Starting from the last point closes the outline; it must have at least one.
    Vec2 a = outline.back();
    for (const Vec2& b : outline) {
        const Path stretch = line({a.x, 0, a.y}, {b.x, 0, b.y}, 2 + int((b - a).length() / cell));
        // The last point is dropped because the next stretch starts with it. A side of length 5
        // with cells of 2 gets 4 points and keeps 3.
        foot.insert(foot.end(), stretch.begin(), stretch.end() - 1);
        // Sums to twice the signed area. A negative sum means the outline runs the other way
        // round, and the foot is reversed, so that the cross product below points outwards for
        // either direction.
        area += a.x * b.y - b.x * a.y;
        a = b;
    }
    if (area < 0) std::ranges::reverse(foot);

    const int count = int(foot.size()), rows = std::max(2, nearest((top - bottom) / cell));
    const float tile = paint.tile > 0 ? paint.tile : 1.6f;
    Piece piece{paint};
    float u = 0;
    // The first column is made again at the end, with the same place but its own u, as the texture
    // would otherwise run backwards across the last strip.
    for (int i = 0; i <= count; ++i) {
        const int k = i % count;
        const Vec outwards = unit(cross(kAxisY, foot[(k + 1) % count] - foot[(k + count - 1) % count]));
        for (int j = 0; j <= rows; ++j) {
            // Chance depends on k and not on i, so the repeated column lands exactly on the first.
            // The bottom row is not raised, which keeps the foot level, but the top edge can rise
            // above top by up to 0.45 of a cell.
            const float y = mix(bottom, top, float(j) / float(rows)) + (j > 0 ? chance(k, j, 1) * cell * 0.45f : 0);
            const Vec pos = foot[k] + outwards * (cell * 0.4f * chance(k, j)) + kAxisY * y;
            piece.vertices.push_back({pos, {}, {u, -y / tile}});
            // Vertices go column by column, so the same height in the column before lies rows + 1
            // back.
            const int d = int(piece.vertices.size()) - 1, left = d - rows - 1;
            if (i > 0 && j > 0)
                piece.triangles.insert(piece.triangles.end(), {{left - 1, d - 1, d}, {left - 1, d, left}});
        }
        // Follows the unroughened foot, so the texture keeps its scale however long each stretch
        // is.
        u += RwV3dLength(foot[(k + 1) % count] - foot[k]) / tile;
    }
    return Mesh{{std::move(piece)}}.faceted();
}

float hills(float x, float z, float size, int seed) {
    // The weights add up to 2, so noise between 0 and 1 gives heights from -1 to 1. The second
    // layer is finer and has its own seed.
    return 1.5f * noise(x / size, z / size, seed) + 0.5f * noise(x / size * 2.3f, z / size * 2.3f, seed + 1) - 1;
}

float mound(float x, float z, Vec2 centre, float radius) { return ramp(radius, 0, (Vec2{x, z} - centre).length()); }

// The second coordinate of an outline's point is the world's z.
Path onGround(const Heights& height, const Outline& points) {
    Path path;
    for (const Vec2& p : points) path.push_back({p.x, height(p.x, p.y), p.y});
    return path;
}

// Joining the cells of rooms' surfaces into larger faces.
namespace {
namespace joining {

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

int otherAxis(int axis, int which) { return (axis + 1 + which) % 3; }

// Each face of a room is a rectangle across an axis: four corners, two triangles.
std::vector<Plane> planesOf(const Piece& piece) {
    // The place is rounded to steps of kHair for the key, so 2.5 becomes 2500 and faces that
    // differ by rounding errors still meet. The map's order also makes the result the same each
    // time.
    std::map<std::tuple<int, bool, long>, Plane> planes;
    // Relies on the two triangles of a face following each other.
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
        // No boxes yet means that the map has just made this entry. The first face's place then
        // stands for the whole plane.
        if (plane.boxes.empty()) plane = {axis, upwards, place, {}};
        plane.boxes.push_back(box);
    }
    std::vector<Plane> all;
    all.reserve(planes.size());
    for (auto& entry : planes) all.push_back(std::move(entry.second));
    return all;
}

std::vector<float> marksOf(const std::vector<Rectangle>& boxes, int k) {
    std::vector<float> marks;
    for (const Rectangle& box : boxes) marks.insert(marks.end(), {box.low[k], box.high[k]});
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end(), [](float a, float b) { return b - a < kHair; }), marks.end());
    return marks;
}

int indexOf(const std::vector<float>& marks, float value) {
    // Looks from a hair below the value, so that one merged into a slightly lower mark still finds
    // it: with marks 0, 4 and 10, 4.0005 gives 1.
    return int(std::lower_bound(marks.begin(), marks.end(), value - kHair) - marks.begin());
}

// A flag for each cell, or each grid point, of a plane's grid.
struct Grid {
    int columns, rows;
    // Sized from columns and rows, which must therefore be declared before it. Chars rather than
    // bools, as vector<bool> has no elements to refer to.
    std::vector<char> flags = std::vector<char>(size_t(columns) * size_t(rows), 0);

    char& at(int i, int j) { return flags[size_t(j) * size_t(columns) + size_t(i)]; }
};

// The cells of the grid that the boxes' edges draw, set where a box covers them.
Grid coveredCells(const Plane& plane, const std::vector<float>& us, const std::vector<float>& vs) {
    Grid cells{int(us.size()) - 1, int(vs.size()) - 1};
    for (const Rectangle& box : plane.boxes) {
        for (int i = indexOf(us, box.low[0]); i < indexOf(us, box.high[0]); ++i) {
            for (int j = indexOf(vs, box.low[1]); j < indexOf(vs, box.high[1]); ++j) cells.at(i, j) = 1;
        }
    }
    return cells;
}

// Greedily, row by row: as wide as it goes, then as high.
std::vector<Span> spansOf(Grid cells) {
    std::vector<Span> spans;
    for (int j = 0; j < cells.rows; ++j) {
        for (int i = 0; i < cells.columns; ++i) {
            if (!cells.at(i, j)) continue;
            int width = 1, height = 1;
            while (i + width < cells.columns && cells.at(i + width, j)) ++width;
            const auto rowIsFull = [&](int row) {
                for (int k = i; k < i + width; ++k) {
                    if (!cells.at(k, row)) return false;
                }
                return true;
            };
            while (j + height < cells.rows && rowIsFull(j + height)) ++height;
            for (int b = j; b < j + height; ++b) {
                for (int a = i; a < i + width; ++a) cells.at(a, b) = 0;
            }
            spans.push_back({i, j, i + width, j + height});
        }
    }
    return spans;
}

// The grid points that are the corner of some span.
Grid cornersOf(const std::vector<Span>& spans, const Grid& cells) {
    // Grid points where no span has a corner are dropped here, and this is what saves vertices.
    Grid corners{cells.columns + 1, cells.rows + 1};
    for (const Span& span : spans) {
        corners.at(span.i0, span.j0) = corners.at(span.i1, span.j0) = 1;
        corners.at(span.i0, span.j1) = corners.at(span.i1, span.j1) = 1;
    }
    return corners;
}

using GridPoint = std::pair<int, int>;

// Every corner on a span's edges, its neighbours' as well as its own, anticlockwise seen from the plane's front.
std::vector<GridPoint> ringOf(const Span& span, Grid& corners, bool upwards) {
    std::vector<GridPoint> ring;  // anticlockwise about the axis
    const auto visit = [&](int i, int j) {
        if (corners.at(i, j)) ring.emplace_back(i, j);
    };
    // Each side leaves its last point to the next one, so no corner comes twice.
    for (int i = span.i0; i < span.i1; ++i) visit(i, span.j0);
    for (int j = span.j0; j < span.j1; ++j) visit(span.i1, j);
    for (int i = span.i1; i > span.i0; --i) visit(i, span.j1);
    for (int j = span.j1; j > span.j0; --j) visit(span.i0, j);
    if (!upwards) std::reverse(ring.begin(), ring.end());
    return ring;
}

// Ears cut off one by one, never with all three corners on one edge, so that every point keeps its place. The ring's
// vertices start at `first`.
void cutIntoTriangles(const std::vector<GridPoint>& ring, int first, std::vector<Triangle>& triangles) {
    std::vector<size_t> left(ring.size());
    for (size_t k = 0; k < left.size(); ++k) left[k] = k;
    // Sharing a row or a column is enough of a test, as the points all lie on the edges of a
    // rectangle.
    const auto inLine = [&](const std::vector<size_t>& points) {
        const auto sameAs = [&](auto coordinate) {
            return std::all_of(points.begin(), points.end(),
                               [&](size_t k) { return coordinate(ring[k]) == coordinate(ring[points[0]]); });
        };
        return sameAs([](const GridPoint& point) { return point.first; }) ||
               sameAs([](const GridPoint& point) { return point.second; });
    };
    while (left.size() >= 3) {
        const size_t n = left.size();
        size_t ear = n;
        for (size_t k = 0; k < n && ear == n; ++k) {
            std::vector<size_t> rest = left;
            rest.erase(rest.begin() + std::ptrdiff_t(k));
            // The ring is convex, so any corner out of line will do, provided that the rest do not
            // all lie on one edge and leave nothing to cut. After 0,0 goes from those five points,
            // 3,0 must stay, since 3,1 1,1 0,1 are in line; 3,1 goes instead, and the last three
            // points make the third triangle.
            if (!inLine({left[(k + n - 1) % n], left[k], left[(k + 1) % n]}) && (n == 3 || !inLine(rest))) ear = k;
        }
        // Ends the loop when no corner can be cut, as left would otherwise never shrink.
        if (ear == n) break;
        const int a = first + int(left[(ear + n - 1) % n]), b = first + int(left[ear]),
                  c = first + int(left[(ear + 1) % n]);
        triangles.push_back({a, b, c});
        left.erase(left.begin() + std::ptrdiff_t(ear));
    }
}

void addPlane(Piece& out, const Plane& plane, float tile) {
    const std::vector<float> us = marksOf(plane.boxes, 0), vs = marksOf(plane.boxes, 1);
    const Grid cells = coveredCells(plane, us, vs);
    const std::vector<Span> spans = spansOf(cells);
    Grid corners = cornersOf(spans, cells);

    // Textured by place, as a room's faces are.
    Vec normal;
    along(normal, plane.axis) = plane.upwards ? 1.0f : -1.0f;
    // For floors and ceilings the cross product with the upward axis would be zero, so they take
    // the x axis.
    const Vec right = std::abs(normal.y) > 0.999f ? kAxisX : unit(cross(kAxisY, normal));
    const Vec down = cross(right, normal);
    const int u = otherAxis(plane.axis, 0), v = otherAxis(plane.axis, 1);
    for (const Span& span : spans) {
        const std::vector<GridPoint> ring = ringOf(span, corners, plane.upwards);
        // Vertices are shared within a span but not between spans.
        const int first = int(out.vertices.size());
        for (const auto& [i, j] : ring) {
            Vec p;
            along(p, plane.axis) = plane.place;
            along(p, u) = us[size_t(i)];
            along(p, v) = vs[size_t(j)];
            // Coordinates come from the position in the world and not from the span, so the
            // texture runs on unbroken from one span to the next, however the plane was divided.
            out.vertices.push_back({p, normal, {dot(p, right) / tile, dot(p, down) / tile}});
        }
        cutIntoTriangles(ring, first, out.triangles);
    }
}

}  // namespace joining
}  // namespace

Mesh joinedFaces(const Mesh& rooms) {
    Mesh joined;
    for (const Piece& piece : rooms.pieces) {
        // Each face of a room is a rectangle of four corners and two triangles; anything else is left as it is.
        const size_t faces = piece.triangles.size() / 2;
        // This compares numbers alone, so a piece that passes must really consist of rectangles
        // square to the axes, with the triangles in pairs. An odd number of triangles fails the
        // second test.
        if (piece.vertices.size() != 4 * faces || piece.triangles.size() != 2 * faces) {
            joined.pieces.push_back(piece);
            continue;
        }
        Piece out{piece.paint};
        // The new piece starts with just the paint, so the node has to be carried over.
        out.node = piece.node;
        for (const joining::Plane& plane : joining::planesOf(piece))
            joining::addPlane(out, plane, tileOf(piece.paint, 1));
        if (!out.triangles.empty()) joined.pieces.push_back(std::move(out));
    }
    return joined;
}

}  // namespace kit
