/*
 * Turns sizes, outlines and paths into meshes. Flat shapes list their corners and go through
 * facesOf; outlines are cut into triangles and drawn out by extrude; round shapes hand a profile
 * to lathe, which turns it about the y axis; horn and ribbon carry a row of vertices along a path.
 * The last three call joinRows as soon as a stretch has both its rows, because it joins whichever
 * two rows were added last. tileOf settles how often the paint repeats, from the size of the shape
 * if the paint has no tile of its own.
 */
#include "mkdisc/kit/shapes.h"

#include <algorithm>

namespace kit {
namespace {

constexpr float kUsualTile = 0.6f;
constexpr float kSmoothCorner = 0.62f;  // cosine of the sharpest bend of a profile that is still shaded round

Mesh meshOf(Piece piece) {
    Mesh mesh;
    mesh.pieces.push_back(std::move(piece));
    return mesh;
}

Mesh facesOf(const std::vector<Path>& faces, const Paint& paint, float size) {
    Piece piece{paint};
    for (const Path& corners : faces) piece.addFace(corners, tileOf(paint, size));
    return meshOf(std::move(piece));
}

// Joins the last two rows of `columns` vertices, leaving out triangles without area.
void joinRows(Piece& piece, int columns) {
    const int upper = int(piece.vertices.size()) - columns, lower = upper - columns;
    // At a pole the whole row is one point, so just one triangle of each pair is kept there. The
    // comparison is exact, which is why arc() sets a radius that is nearly 0 to 0.
    const auto apart = [&](int i) { return piece.vertices[i].pos != piece.vertices[i + 1].pos; };
    for (int i = 0; i + 1 < columns; ++i) {
        if (apart(lower + i)) piece.triangles.push_back({lower + i, lower + i + 1, upper + i + 1});
        if (apart(upper + i)) piece.triangles.push_back({lower + i, upper + i + 1, upper + i});
    }
}

float repeatsAround(float radius, float tile) { return std::max(1.0f, std::round(2 * kPi * radius / tile)); }

// Flat sides face the axes when there are four or eight of them.
Vec2 around(int side, int sides) {
    // The remainder puts column `sides` on exactly the same spot as column 0, which closes the
    // ring.
    const float angle = 180 + 360 * (float(side % sides) + 0.5f) / float(sides);
    return {sine(angle), cosine(angle)};
}

Outline arc(Vec2 centre, float radius, float from, float to, int steps) {
    Outline points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = mix(from, to, float(i) / float(steps));
        const float x = centre.x + radius * cosine(angle);
        points.push_back({std::abs(x) < radius * 1e-4f ? 0 : x, centre.y + radius * sine(angle)});
    }
    return points;
}

float turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Outline anticlockwise(Outline outline) {
    float area = 0;
    // The signed areas of a fan from the first corner add up to the outline's own even if it is
    // concave.
    for (size_t i = 2; i < outline.size(); ++i) area += turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

// Clips one corner after another off an anticlockwise outline.
std::vector<std::array<Vec2, 3>> triangulate(Outline outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    // `misses` grows with each refusal since the last clip, so an outline that offers no more
    // corners ends the loop, and what is left of it gets no triangles. After a clip the next
    // corner moves into place i and ++i passes over it, which spreads the clips around the
    // outline.
    for (size_t i = 0, misses = 0; outline.size() >= 3 && misses < outline.size(); ++i, ++misses) {
        const size_t n = outline.size();
        i %= n;
        const Vec2 a = outline[(i + n - 1) % n], b = outline[i], c = outline[(i + 1) % n];
        // A point blocks the clip if it lies inside the triangle or on the cut from c to a. The
        // strict tests on the other two sides let a, b and c themselves through.
        const auto blocks = [&](Vec2 p) { return turn(a, b, p) > 0 && turn(b, c, p) > 0 && turn(c, a, p) > -1e-9f; };
        if (turn(a, b, c) < 0 || std::ranges::any_of(outline, blocks)) continue;
        triangles.push_back({a, b, c});
        outline.erase(outline.begin() + long(i));
        misses = 0;
    }
    return triangles;
}

// The outline drawn out from depth `back` to depth `front`; `place` gives the point in space.
template <class Place>
Mesh extrude(const Outline& given, float back, float front, const Paint& paint, Place place) {
    const Outline outline = anticlockwise(given);
    std::vector<Path> faces;
    for (const auto& [a, b, c] : triangulate(outline)) {
        faces.push_back({place(a, front), place(b, front), place(c, front)});
        faces.push_back({place(c, back), place(b, back), place(a, back)});
    }
    Bounds bounds;
    // Starting from the last point makes the first side the one that closes the outline, which
    // must not be empty.
    Vec2 a = outline.back();
    for (const Vec2& b : outline) {
        faces.push_back({place(a, back), place(b, back), place(b, front), place(a, front)});
        bounds.add({b.x, b.y, 0});
        a = b;
    }
    return facesOf(faces, paint, std::max({bounds.size().x, bounds.size().y, front - back}));
}

Vec headingAt(const Path& path, size_t i) { return unit(path[std::min(i + 1, path.size() - 1)] - path[i ? i - 1 : 0]); }

}  // namespace

float tileOf(const Paint& paint, float size) {
    // Without a tile of its own, paint fits once on a small shape and repeats on a large one: size
    // 0.25 gives 0.25, size 5 gives 0.6. The lower limit keeps callers from dividing by zero.
    return paint.tile > 0 ? paint.tile : std::clamp(size, 1e-3f, kUsualTile);
}

Mesh box(float width, float height, float depth, const Paint& paint) {
    return block({-width / 2, 0, -depth / 2}, {width / 2, height, depth / 2}, paint);
}

Mesh block(const Vec& corner, const Vec& opposite, const Paint& paint) {
    const auto [a, b] = Bounds::between(corner, opposite);
    return facesOf({{{a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}},
                    {{b.x, a.y, a.z}, {a.x, a.y, a.z}, {a.x, b.y, a.z}, {b.x, b.y, a.z}},
                    {{b.x, a.y, b.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}},
                    {{a.x, a.y, a.z}, {a.x, a.y, b.z}, {a.x, b.y, b.z}, {a.x, b.y, a.z}},
                    {{a.x, b.y, b.z}, {b.x, b.y, b.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z}},
                    {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}}},
                   paint, std::max({b.x - a.x, b.y - a.y, b.z - a.z}));
}

Mesh roof(float width, float height, float depth, const Paint& paint, const Paint& gables) {
    const float x = width / 2, z = depth / 2, size = std::max(width, depth);
    const Paint& ends = gables.isNone() ? paint : gables;
    return facesOf({{{x, 0, z}, {x, 0, -z}, {0, height, -z}, {0, height, z}}}, paint, size).ring(2) +
           facesOf({{{-x, 0, z}, {x, 0, z}, {0, height, z}}}, ends, size).ring(2) +
           facesOf({{{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}}}, ends, size);
}

Mesh pyramid(float width, float height, const Paint& paint) {
    const float x = width / 2;
    return facesOf({{{-x, 0, x}, {x, 0, x}, {0, height, 0}}}, paint, width).ring(4) +
           facesOf({{{-x, 0, -x}, {x, 0, -x}, {x, 0, x}, {-x, 0, x}}}, paint, width);
}

Mesh stairs(float width, float height, float depth, int steps, const Paint& paint) {
    // The side view has the depth along x; it is extruded over the width and then turned. For
    // depth 2, height 1 and two steps it runs (1, 0), (-1, 0), (-1, 0.5), (0, 0.5), (0, 1), (1,
    // 1), which is clockwise, so extrude reverses it.
    Outline side{{depth / 2, 0}};
    for (int i = 0; i < steps; ++i) {
        const float x = depth * (float(i) / float(steps) - 0.5f);
        side.push_back({x, height * float(i) / float(steps)});
        side.push_back({x, height * float(i + 1) / float(steps)});
    }
    side.push_back({depth / 2, height});
    return cutout(side, width, paint).turned(90);
}

Mesh arch(float width, float height, float thickness, float depth, const Paint& paint) {
    const float radius = width / 2;
    // The crown stays a full half circle, so an opening lower than half its width comes out taller
    // than asked: width 2 and height 0.5 put its top at 1.001.
    const Vec2 centre{0, std::max(height - radius, 1e-3f)};
    Outline outline{{radius + thickness, 0}};
    for (const Vec2& p : arc(centre, radius + thickness, 0, 180, 6)) outline.push_back(p);
    outline.insert(outline.end(), {{-radius - thickness, 0}, {-radius, 0}});
    for (const Vec2& p : arc(centre, radius, 180, 0, 6)) outline.push_back(p);
    outline.push_back({radius, 0});
    return cutout(outline, depth, paint);
}

Mesh lathe(const Outline& profile, const Paint& paint, int sides) {
    Path normals;  // of each stretch of the profile, as (outwards, up)
    float widest = 0, length = 0;
    for (size_t i = 1; i < profile.size(); ++i) {
        const Vec2 stretch = profile[i] - profile[i - 1];
        // The stretch turned clockwise by a right angle: going up faces outwards, going away from
        // the axis faces down, going towards it faces up. The order of the profile thus decides
        // which side is seen.
        normals.push_back(unit({stretch.y, -stretch.x, 0}));
        widest = std::max({widest, profile[i - 1].x, profile[i].x});
        length += stretch.length();
    }
    const float tile = tileOf(paint, std::max(length, 2 * widest));
    const bool wrapsPicture = paint.image && paint.tile == 0;
    const float repeats = wrapsPicture ? 1 : repeatsAround(widest, tile);

    Piece piece{paint};
    // A wrapped picture goes once round and once from bottom to top, v falling from 1 to 0.
    // Otherwise v falls by one for each tile of length.
    float v = wrapsPicture ? 1 : 0;
    const auto addRow = [&](Vec2 point, Vec normal, bool isLid) {
        for (int side = 0; side <= sides; ++side) {
            const Vec2 out = around(side, sides);
            const Vec2 uv = isLid ? out * (point.x / tile) : Vec2{repeats * float(side) / float(sides), v};
            piece.vertices.push_back(
                {{out.x * point.x, point.y, out.y * point.x}, {out.x * normal.x, normal.y, out.y * normal.x}, uv});
        }
    };
    const auto isLid = [&](size_t i) { return normals[i].x == 0; };
    // Stretches share their shading up to a bend of about 52 degrees. Lids are left out because
    // their texture coordinates are laid flat, so they cannot share a row with a wall.
    const auto flowsOn = [&](size_t i) {
        return i + 1 < normals.size() && dot(normals[i], normals[i + 1]) > kSmoothCorner && !isLid(i) && !isLid(i + 1);
    };
    for (size_t i = 0; i < normals.size(); ++i) {
        // After a smooth joint the row that ended the previous stretch also starts this one. At an
        // edge a second row goes in at the same place with the new normal, so that the last two
        // rows are again the ends of one stretch.
        if (i == 0 || !flowsOn(i - 1)) addRow(profile[i], normals[i], isLid(i));
        v -= (profile[i + 1] - profile[i]).length() / (wrapsPicture ? length : tile);
        addRow(profile[i + 1], flowsOn(i) ? Vec(unit(normals[i] + normals[i + 1])) : normals[i], isLid(i));
        joinRows(piece, sides + 1);
    }
    return meshOf(std::move(piece));
}

Mesh taper(float bottomRadius, float topRadius, float height, const Paint& paint, int sides) {
    return lathe({{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}}, paint, sides);
}

Mesh cylinder(float radius, float height, const Paint& paint, int sides) {
    return taper(radius, radius, height, paint, sides);
}

Mesh cone(float radius, float height, const Paint& paint, int sides) {
    // There is no top lid, as it would have no length and so no direction for a normal.
    return lathe({{0, 0}, {radius, 0}, {0, height}}, paint, sides);
}

Mesh dome(float radius, const Paint& paint, int sides) {
    return lathe(arc({}, radius, 0, 90, std::max(2, sides / 4)), paint, sides);
}

Mesh disk(float radius, const Paint& paint, int sides) {
    // Running from rim to centre makes the disk face up. A picture gets a tile of one diameter, so
    // the lid mapping yields -0.5 to 0.5, which the shift below moves to 0 to 1.
    Mesh mesh = lathe({{radius, 0}, {0, 0}}, paint.image && paint.tile == 0 ? paint.tiled(2 * radius) : paint, sides);
    for (Vertex& vertex : mesh.pieces[0].vertices) vertex.uv = vertex.uv + Vec2{0.5, 0.5};
    return mesh;
}

Mesh sphere(float radius, const Paint& paint, int sides) {
    return lathe(arc({}, radius, -90, 90, std::max(2, sides / 2 + 1)), paint, sides);
}

Mesh egg(float radiusX, float radiusY, float radiusZ, const Paint& paint, int sides) {
    return sphere(radiusY, paint, sides).scaled(radiusX / radiusY, 1, radiusZ / radiusY);
}

Mesh torus(float radius, float thickness, const Paint& paint, int sides, int round) {
    Path path;
    for (int i = -1; i <= sides + 1; ++i) {
        const Vec2 out = around(i + sides, sides);
        path.push_back({out.x * radius, 0, out.y * radius});
    }
    // The tube runs a step too far at each end so that its rings all lean alike; those steps are cut off again.
    Mesh mesh = tube(path, thickness, paint, round);
    std::vector<Triangle>& triangles = mesh.pieces[0].triangles;
    // Each step of the tube is 2 * round triangles, 12 for a section of six sides. That count
    // needs a thickness above zero, since joinRows drops triangles without area.
    triangles = {triangles.begin() + 2 * round, triangles.end() - 2 * round};
    return mesh;
}

Mesh hoop(float radius, float thickness, const Paint& paint, int sides, int round) {
    const float out = radius + thickness, in = radius - thickness, half = 0.866f * thickness;  // the torus's reach
    const Outline section = round == 3 ? Outline{{out, -half}, {radius, half}, {in, -half}, {out, -half}}
                                       : Outline{{out, -half}, {out, half}, {in, half}, {in, -half}, {out, -half}};
    Mesh mesh = lathe(section, paint, sides);
    for (Vertex& vertex : mesh.pieces[0].vertices) {
        const Vec flat{vertex.pos.x, 0, vertex.pos.z};
        vertex.normal = unit(vertex.pos - unit(flat) * radius);  // away from the middle of its section
    }
    return mesh;
}

Mesh crystal(float radius, float height, const Paint& paint, int sides) {
    return lathe({{0, -height / 2}, {radius, 0}, {0, height / 2}}, paint, sides).faceted();
}

Mesh panel(float width, float height, const Paint& paint) {
    const float x = width / 2, y = height / 2;
    Mesh mesh = face({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}}, paint);
    if (paint.image && paint.tile == 0) {
        // The picture spans the panel once whatever its size, with v counted downwards: the upper
        // left corner gets (0, 0), the lower right (1, 1).
        for (Vertex& vertex : mesh.pieces[0].vertices) vertex.uv = {vertex.pos.x > 0, vertex.pos.y < 0};
    }
    return mesh;
}

Mesh prism(const Outline& plan, float height, const Paint& paint) {
    Outline flipped;
    // Taking z as the outline's y would mirror it and turn the faces inside out. The sign is
    // flipped here and back again when the points are placed.
    for (const Vec2& p : plan) flipped.push_back({p.x, -p.y});
    return extrude(flipped, 0, height, paint, [](Vec2 p, float y) { return Vec{p.x, y, -p.y}; });
}

Mesh cutout(const Outline& outline, float depth, const Paint& paint) {
    return extrude(outline, -depth / 2, depth / 2, paint, [](Vec2 p, float z) { return Vec{p.x, p.y, z}; });
}

Mesh face(const Path& corners, const Paint& paint) {
    Bounds bounds;
    for (const Vec& corner : corners) bounds.add(corner);
    return facesOf({corners}, paint, std::max({bounds.size().x, bounds.size().y, bounds.size().z}));
}

Mesh rod(const Vec& from, const Vec& to, float radius, const Paint& paint, int sides) {
    return cylinder(radius, RwV3dLength(to - from), paint, sides).pointing(to - from).at(from);
}

Mesh beam(const Vec& from, const Vec& to, float thickness, const Paint& paint) {
    return box(thickness, RwV3dLength(to - from), thickness, paint).pointing(to - from).at(from);
}

Mesh spike(const Vec& from, const Vec& tip, float radius, const Paint& paint, int sides) {
    return cone(radius, RwV3dLength(tip - from), paint, sides).pointing(tip - from).at(from);
}

Mesh tube(const Path& path, float radius, const Paint& paint, int sides) {
    return horn(path, radius, radius, paint, sides);
}

Mesh horn(const Path& path, float firstRadius, float lastRadius, const Paint& paint, int sides) {
    const float widest = std::max(firstRadius, lastRadius), tile = tileOf(paint, 2 * kPi * widest);
    const Vec start = headingAt(path, 0);
    // Any direction across the path will do to start with. The cross product with the y axis
    // vanishes for a path that sets out vertically, so the x axis is used there.
    Vec side = std::abs(start.y) < 0.99f ? cross(kAxisY, start) : kAxisX;
    Piece piece{paint};
    float v = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec heading = headingAt(path, i);
        // Carrying the previous side on and removing just its part along the new heading keeps the
        // tube from twisting between rings.
        side = unit(side - heading * dot(side, heading));
        // The radius changes evenly per point, not per length. The path needs at least two points.
        const float radius = mix(firstRadius, lastRadius, float(i) / float(path.size() - 1));
        if (i > 0) v -= RwV3dLength(path[i] - path[i - 1]) / tile;
        for (int s = 0; s <= sides; ++s) {
            const Vec2 out = around(s, sides);
            const Vec normal = side * out.x + cross(side, heading) * out.y;
            piece.vertices.push_back(
                {path[i] + normal * radius, normal, {repeatsAround(widest, tile) * float(s) / float(sides), v}});
        }
        if (i > 0) joinRows(piece, sides + 1);
    }
    return meshOf(std::move(piece));
}

Mesh ribbon(const Path& path, float width, const Paint& paint) {
    const float tile = tileOf(paint, width);
    Piece piece{paint};
    float v = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        // For a heading of +z the side is +x and the normal +y. A vertical stretch has no side,
        // since its cross product with the y axis is zero.
        const Vec heading = headingAt(path, i), side = unit(cross(kAxisY, heading)), normal = cross(heading, side);
        if (i > 0) v -= RwV3dLength(path[i] - path[i - 1]) / tile;
        piece.vertices.push_back({path[i] + side * (width / 2), normal, {0, v}});
        piece.vertices.push_back({path[i] - side * (width / 2), normal, {width / tile, v}});
        if (i > 0) joinRows(piece, 2);
    }
    return meshOf(std::move(piece));
}

// One vertex and no triangles leave nothing to draw; the light is in the paint.
Mesh lamp(Colour colour, float reach) { return meshOf({glow(colour, reach), {Vertex{}}}); }

}  // namespace kit
