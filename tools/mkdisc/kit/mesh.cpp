/*
 * Builds and reshapes painted triangles by copying a mesh and changing the copy piece by piece.
 * Moves, turns and scalings all end in one transform routine, which also keeps normals and winding
 * right; repeats are sums of moved copies. Triangles refer to vertices by index within their own
 * piece, so a step that renumbers or adds vertices has to keep the two lists in step. Filters drop
 * triangles but leave their vertices behind, and later measurements therefore go by triangles.
 */
#include "mkdisc/kit/mesh.h"

#include <algorithm>
#include <map>

namespace kit {
namespace {

// The mesh arrives by value, so const methods can pass `*this` and have `change` edit the copy in
// place.
template <class Change>
Mesh withEachPiece(Mesh mesh, Change change) {
    for (Piece& piece : mesh.pieces) change(piece);
    return mesh;
}

void reverseWinding(Piece& piece) {
    for (Triangle& triangle : piece.triangles) std::swap(triangle[1], triangle[2]);
}

// The length is twice the triangle's area, so adding these up unscaled lets large triangles count
// for more.
Vec areaNormal(const Piece& piece, const Triangle& t) {
    const Vec a = piece.vertices[t[0]].pos;
    return cross(piece.vertices[t[1]].pos - a, piece.vertices[t[2]].pos - a);
}

// Equal for points that coincide, whatever rounding made them.
std::array<int, 3> gridPoint(const Vec& p) {
    // Cells are 0.0005 wide. The offset moves their borders away from round coordinates: without
    // it, 0.00001 and -0.00001 would fall into cells 0 and -1, but with it both give 0.
    const auto snap = [](float v) { return int(std::floor(v * 2000 + 0.37f)); };
    return {snap(p.x), snap(p.y), snap(p.z)};
}

// Halves every edge that is too long. Neighbours halve a shared edge alike, so no cracks open.
void divide(Piece& piece, float longestEdge) {
    std::map<std::pair<int, int>, int> middles;
    std::vector<Triangle> waiting = std::move(piece.triangles);
    piece.triangles.clear();
    while (!waiting.empty()) {
        Triangle t = waiting.back();
        waiting.pop_back();
        const auto length = [&](int i) {
            return distanceSquared(piece.vertices[t[i]].pos, piece.vertices[t[(i + 1) % 3]].pos);
        };
        // Brings the longest edge to corners 0 and 1. Rotating, unlike swapping, keeps the
        // winding, and one test of that edge then settles all three.
        std::rotate(t.begin(), t.begin() + greatest(3, length), t.end());
        if (length(0) <= longestEdge * longestEdge) {
            piece.triangles.push_back(t);
            continue;
        }
        // The sorted pair gives both directions of an edge one entry. The stored index is the one
        // the next push will take, so nothing may be appended in between.
        const auto [middle, isNew] = middles.try_emplace(std::minmax(t[0], t[1]), int(piece.vertices.size()));
        if (isNew) piece.vertices.push_back(midway(piece.vertices[t[0]], piece.vertices[t[1]]));
        waiting.push_back({t[0], middle->second, t[2]});
        waiting.push_back({middle->second, t[1], t[2]});
    }
}

}  // namespace

Vertex midway(const Vertex& a, const Vertex& b) {
    // The sum of two unit normals is not of unit length, so it is scaled again.
    return {(a.pos + b.pos) * 0.5f, unit(a.normal + b.normal), (a.uv + b.uv) * 0.5f, blend(a.light, b.light, 0.5f)};
}

void Piece::addFace(const Path& corners, float tile) {
    Vec normal;
    // Summing the whole fan gives a direction even when the first three corners lie in one line. A
    // face with no area sums to zero and is left out.
    for (size_t i = 2; i < corners.size(); ++i) normal += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    if (RwV3dNormalize(normal) == 0) return;
    // A floor or ceiling has no sideways direction to take from the y axis, so x is used.
    const Vec right = std::abs(normal.y) > 0.999f ? kAxisX : unit(cross(kAxisY, normal));
    const Vec down = cross(right, normal);

    const int first = int(vertices.size());
    for (const Vec& p : corners) vertices.push_back({p, normal, {dot(p, right) / tile, dot(p, down) / tile}});
    for (int i = first + 2; i < int(vertices.size()); ++i) triangles.push_back({first, i - 1, i});
}

// Vertices at one place are smoothed together if they were before, as along the seam of a cylinder.
void Piece::computeNormals() {
    std::map<std::array<int, 6>, Vec> sums;
    // Pointers into the map stay valid while it grows, because its nodes do not move.
    std::vector<Vec*> sumOf;
    for (const Vertex& vertex : vertices) {
        const auto p = gridPoint(vertex.pos), n = gridPoint(vertex.normal * 0.01f);
        sumOf.push_back(&sums[{p[0], p[1], p[2], n[0], n[1], n[2]}]);
    }
    for (const Triangle& triangle : triangles) {
        for (const int corner : triangle) *sumOf[corner] += areaNormal(*this, triangle);
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        // A vertex that no triangle uses, or whose triangles cancel out, keeps its old normal.
        if (lengthSquared(*sumOf[i]) > 0) vertices[i].normal = unit(*sumOf[i]);
    }
}

Mesh& Mesh::operator+=(Mesh other) {
    for (Piece& piece : other.pieces) pieces.push_back(std::move(piece));
    return *this;
}

Mesh operator+(Mesh a, Mesh b) { return std::move(a += std::move(b)); }

Mesh Mesh::transformed(const Transform& m) const {
    const bool mirrors = dot(m.right, cross(m.up, m.at)) < 0;
    // Normals need the cross products of the rows to stay at right angles to a stretched surface:
    // scaling x by 2 gives factors 1, 2 and 2, so they lean away from x. A mirroring turns these
    // products inwards, hence the change of sign, and reverses the winding too.
    const Transform normals{cross(m.up, m.at), cross(m.at, m.right), cross(m.right, m.up)};
    return withEachPiece(*this, [&](Piece& piece) {
        for (Vertex& vertex : piece.vertices) {
            vertex.pos = m.point(vertex.pos);
            vertex.normal = unit(normals.vector(vertex.normal)) * (mirrors ? -1.0f : 1.0f);
        }
        if (mirrors) reverseWinding(piece);
    });
}

Mesh Mesh::at(const Vec& position) const { return transformed(Transform::translation(position)); }
Mesh Mesh::turned(float degrees) const { return transformed(Transform::rotation({0, degrees, 0})); }
Mesh Mesh::pitched(float degrees) const { return transformed(Transform::rotation({degrees, 0, 0})); }
Mesh Mesh::rolled(float degrees) const { return transformed(Transform::rotation({0, 0, degrees})); }
Mesh Mesh::pointing(const Vec& direction) const { return transformed(Transform::upAlong(direction)); }
Mesh Mesh::scaled(float x, float y, float z) const { return transformed({kAxisX * x, kAxisY * y, kAxisZ * z}); }

Mesh Mesh::sized(float longestSide) const {
    const Vec size = bounds().size();
    return scaled(longestSide / std::max({size.x, size.y, size.z}));
}

Mesh Mesh::paired() const { return *this + mirrored(); }

Mesh Mesh::ring(int count, float radius) const {
    // Moved along +z first, so that turning about the origin carries each copy round while it goes
    // on facing outwards.
    const Mesh first = at(0, 0, radius);
    Mesh all;
    for (int i = 0; i < count; ++i) all += first.turned(360.0f * float(i) / float(count));
    return all;
}

// The far end is one step short of `count` steps, so three copies with a step of 2 stand at 0, 2
// and 4.
Mesh Mesh::row(int count, const Vec& step) const { return atEach(line({}, step * float(count - 1), count)); }

Mesh Mesh::atEach(const Path& places) const {
    Mesh all;
    for (const Vec& place : places) all += at(place);
    return all;
}

Mesh Mesh::strewn(const Path& places) const {
    Mesh all;
    for (const Vec& place : places) {
        // Chance comes from the place itself, so a thing keeps its look when others are added to
        // the list. Sizes run from 0.8 to just under 1.25.
        const auto [x, y, z] = gridPoint(place);
        all += scaled(0.8f + 0.45f * chance(x, y, z)).turned(360 * chance(z, x, y)).at(place);
    }
    return all;
}

Mesh Mesh::inward() const {
    return withEachPiece(*this, [](Piece& piece) {
        reverseWinding(piece);
        for (Vertex& vertex : piece.vertices) vertex.normal = -vertex.normal;
    });
}

Mesh Mesh::twoSided() const { return *this + inward(); }

Mesh Mesh::faceted() const {
    return withEachPiece(*this, [](Piece& piece) {
        if (piece.triangles.empty()) return;
        std::vector<Vertex> vertices;
        for (Triangle& triangle : piece.triangles) {
            // Must be read before the loop below renumbers the corners, which still index the old
            // vertices here.
            const Vec normal = unit(areaNormal(piece, triangle));
            for (int& corner : triangle) {
                vertices.push_back(piece.vertices[corner]);
                vertices.back().normal = normal;
                corner = int(vertices.size()) - 1;
            }
        }
        piece.vertices = std::move(vertices);
    });
}

Mesh Mesh::rough(float amount, int seed) const {
    const auto knock = [&](Piece& piece) {
        for (Vertex& vertex : piece.vertices) {
            const auto [x, y, z] = gridPoint(vertex.pos);
            // The push depends on position and seed alone, so vertices that share a place move
            // together and no gaps open between them.
            const Vec push{chance(x + seed, y, z), chance(y, z + seed, x + 1), chance(z + 2, x, y + seed)};
            vertex.pos += (push * 2 - uniform(1)) * amount;
        }
    };
    return withEachPiece(*this, knock).faceted();
}

Mesh Mesh::warped(const std::function<Vec(Vec)>& move) const {
    return withEachPiece(*this, [&](Piece& piece) {
        for (Vertex& vertex : piece.vertices) vertex.pos = move(vertex.pos);
        piece.computeNormals();
    });
}

Mesh Mesh::divided(float longestEdge) const {
    return withEachPiece(*this, [&](Piece& piece) { divide(piece, longestEdge); });
}

Mesh Mesh::where(const std::function<bool(Vec)>& keep) const {
    return withEachPiece(*this, [&](Piece& piece) {
        std::erase_if(piece.triangles, [&](const Triangle& t) {
            return !keep((piece.vertices[t[0]].pos + piece.vertices[t[1]].pos + piece.vertices[t[2]].pos) / 3);
        });
    });
}

Mesh Mesh::withoutUndersides(float floor) const {
    return withEachPiece(*this, [&](Piece& piece) {
        std::erase_if(piece.triangles, [&](const Triangle& t) {
            const Vec a = piece.vertices[t[0]].pos, b = piece.vertices[t[1]].pos, c = piece.vertices[t[2]].pos;
            const auto onFloor = [&](const Vec& p) { return std::abs(p.y - floor) < 1e-3f; };
            return onFloor(a) && onFloor(b) && onFloor(c) && cross(b - a, c - a).y < 0;
        });
    });
}

Mesh Mesh::painted(const Paint& paint) const {
    return withEachPiece(*this, [&](Piece& piece) { piece.paint = paint; });
}

Bounds Mesh::bounds() const {
    Bounds bounds;
    for (const Piece& piece : pieces) {
        // Going through the triangles passes over vertices left behind by filters. With no
        // triangles the box stays inside out, low above high.
        for (const Triangle& triangle : piece.triangles) {
            for (const int corner : triangle) bounds.add(piece.vertices[corner].pos);
        }
    }
    return bounds;
}

int Mesh::triangleCount() const {
    int count = 0;
    for (const Piece& piece : pieces) count += int(piece.triangles.size());
    return count;
}

}  // namespace kit
