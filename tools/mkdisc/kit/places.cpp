#include "mkdisc/kit/places.h"

#include <algorithm>

#include "mkdisc/kit/shapes.h"

namespace kit {
namespace {

constexpr float kHair = 1e-3f;
constexpr float kSteep = 0.72f;  // the upward part of the normal below which ground counts as a slope

// The planes that cut a box into cells which lie wholly inside or wholly outside each of the others.
using Cuts = std::array<std::vector<float>, 3>;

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
            planes.push_back(std::clamp(along(other.low, axis), low, high));
            planes.push_back(std::clamp(along(other.high, axis), low, high));
        }
        std::ranges::sort(planes);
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

Side sideOf(const Bounds& cell, int axis, bool upper) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    Side side{Path(4, cell.low)};
    for (Vec& corner : side.corners) along(corner, axis) = along(upper ? cell.high : cell.low, axis);
    along(side.corners[1], u) = along(side.corners[2], u) = along(cell.high, u);
    along(side.corners[2], v) = along(side.corners[3], v) = along(cell.high, v);
    if (!upper) std::ranges::reverse(side.corners);
    along(side.normal, axis) = upper ? 1 : -1;
    const Vec middle = (side.corners[0] + side.corners[2]) * 0.5f;
    side.within = middle - side.normal * (2 * kHair);
    side.beyond = middle + side.normal * (2 * kHair);
    return side;
}

void forEachSide(const Cuts& cuts, const std::function<void(Side)>& visit) {
    const auto& [xs, ys, zs] = cuts;
    for (size_t i = 1; i < xs.size(); ++i) {
        for (size_t j = 1; j < ys.size(); ++j) {
            for (size_t k = 1; k < zs.size(); ++k) {
                const Bounds cell{{xs[i - 1], ys[j - 1], zs[k - 1]}, {xs[i], ys[j], zs[k]}};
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
            if (firstHolding(air, side.beyond) < air.size() || firstHolding(air, side.within) != i) return;
            Piece& piece = surfaces[1 + int(side.normal.y)];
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
    for (const Bounds& hole : holes) air.push_back(Bounds::between(hole.low, hole.high));
    const auto isSolid = [&](const Vec& p) { return whole.holds(p) && firstHolding(air, p) == air.size(); };

    Piece piece{paint};
    forEachSide(cutsThrough(whole, air), [&](const Side& side) {
        if (isSolid(side.within) && !isSolid(side.beyond)) piece.addFace(side.corners, tileOf(paint, 1));
    });
    return Mesh{{std::move(piece)}};
}

Mesh terrain(Vec2 corner, Vec2 opposite, float cell, const Heights& height, const Paint& flat, const Paint& steep) {
    const Bounds area = Bounds::between({corner.x, 0, corner.y}, {opposite.x, 0, opposite.y});
    const int columns = std::max(1, nearest(area.size().x / cell)), rows = std::max(1, nearest(area.size().z / cell));
    Piece ground{flat}, slopes{steep.isNone() ? flat : steep};
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            const float x = mix(area.low.x, area.high.x, float(i) / float(columns));
            const float z = mix(area.low.z, area.high.z, float(j) / float(rows));
            ground.vertices.push_back({{x, height(x, z), z}, kAxisY, Vec2{x, z} * (1 / landscapeTile(flat))});
            if (i == 0 || j == 0) continue;
            const int d = j * (columns + 1) + i, c = d - 1, b = d - columns - 1, a = b - 1;
            ground.triangles.insert(ground.triangles.end(), {{a, c, d}, {a, d, b}});
        }
    }
    ground.computeNormals();
    std::erase_if(ground.triangles, [&](const Triangle& t) {
        const std::array corners{ground.vertices[t[0]], ground.vertices[t[1]], ground.vertices[t[2]]};
        const Vec normal = unit(cross(corners[1].pos - corners[0].pos, corners[2].pos - corners[0].pos));
        if (normal.y < kSteep) addSlope(slopes, corners, normal);
        return normal.y < kSteep;
    });
    return Mesh{{std::move(ground), std::move(slopes)}};
}

Mesh cliffs(const Outline& outline, float bottom, float top, const Paint& paint, float cell) {
    Path foot;
    float area = 0;
    Vec2 a = outline.back();
    for (const Vec2& b : outline) {
        const Path stretch = line({a.x, 0, a.y}, {b.x, 0, b.y}, 2 + int((b - a).length() / cell));
        foot.insert(foot.end(), stretch.begin(), stretch.end() - 1);
        area += a.x * b.y - b.x * a.y;
        a = b;
    }
    if (area < 0) std::ranges::reverse(foot);

    const int count = int(foot.size()), rows = std::max(2, nearest((top - bottom) / cell));
    const float tile = paint.tile > 0 ? paint.tile : 1.6f;
    Piece piece{paint};
    float u = 0;
    for (int i = 0; i <= count; ++i) {
        const int k = i % count;
        const Vec outwards = unit(cross(kAxisY, foot[(k + 1) % count] - foot[(k + count - 1) % count]));
        for (int j = 0; j <= rows; ++j) {
            const float y = mix(bottom, top, float(j) / float(rows)) + (j > 0 ? chance(k, j, 1) * cell * 0.45f : 0);
            const Vec pos = foot[k] + outwards * (cell * 0.4f * chance(k, j)) + kAxisY * y;
            piece.vertices.push_back({pos, {}, {u, -y / tile}});
            const int d = int(piece.vertices.size()) - 1, left = d - rows - 1;
            if (i > 0 && j > 0)
                piece.triangles.insert(piece.triangles.end(), {{left - 1, d - 1, d}, {left - 1, d, left}});
        }
        u += RwV3dLength(foot[(k + 1) % count] - foot[k]) / tile;
    }
    return Mesh{{std::move(piece)}}.faceted();
}

float hills(float x, float z, float size, int seed) {
    return 1.5f * noise(x / size, z / size, seed) + 0.5f * noise(x / size * 2.3f, z / size * 2.3f, seed + 1) - 1;
}

float mound(float x, float z, Vec2 centre, float radius) { return ramp(radius, 0, (Vec2{x, z} - centre).length()); }

Path onGround(const Heights& height, const Outline& points) {
    Path path;
    for (const Vec2& p : points) path.push_back({p.x, height(p.x, p.y), p.y});
    return path;
}

}  // namespace kit
