/*
 * Light is worked out for each vertex and stored in it, from sky, sun and the mesh's own lamps,
 * with rays against the mesh for shadows and dark corners. baked() first makes a Shader from the
 * whole mesh, then shades the vertices that triangles use, and last lets a Refiner add vertices
 * where blending between the existing ones is furthest from the Shader's answer. Pieces that glow
 * are neither shaded nor refined, though they can still act as lamps.
 */
#include "mkdisc/kit/lighting.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <queue>
#include <unordered_map>
#include <utility>

#include "mkdisc/kit/occluders.h"

namespace kit {
namespace {

constexpr int kCornerRays = 5;
constexpr float kLampHousing = 0.14f;  // what is this near a lamp does not shade it
// No edge is halved into parts shorter than this, as enrol() passes over edges under twice it,
// 0.44.
constexpr float kShortestEdge = 0.22f;

struct Lamp {
    Vec pos;
    Colour colour;
    float reach;
};

class Shader {
public:
    Shader(const Mesh& mesh, const Lighting& lighting) : lighting_(lighting), occluders_(mesh) {
        // Corner rays are an eighth of the mesh's diagonal, so small models get small dark
        // corners: a diagonal of 0.8 gives 0.1. From 4.8 upwards they stay at 0.6.
        cornerReach_ = std::min(0.6f, RwV3dLength(mesh.bounds().size()) / 8);
        for (const Piece& piece : mesh.pieces) {
            Bounds bounds;
            for (const Vertex& vertex : piece.vertices) bounds.add(vertex.pos);
            const Paint& paint = piece.paint;
            const Colour colour = blend(paint.colour, paint.second, paint.second.g > paint.colour.g ? 0.6f : 0);
            // A whole piece counts as one lamp at the middle of its bounds, so separate lamps need
            // separate pieces.
            if (paint.reach > 0 && !piece.vertices.empty()) lamps_.push_back({bounds.centre(), colour, paint.reach});
        }
    }

    // `inside` is a point of the vertex's own surface. Rays start a little towards it, clear of adjoining walls.
    Colour shade(const Vertex& vertex, const Vec& inside) const {
        const Vec normal = vertex.normal;
        // Starting on the surface itself, a ray could hit the very triangle it leaves.
        const Vec from = vertex.pos + (normal + unit(inside - vertex.pos)) * (cornerReach_ / 50);
        const float open = openness(from, normal);
        // A face looking up takes the sky's colour, one looking down the ground's, and a wall an
        // even mix. Blocked corners dim this light in full but the sun's by half: an openness of
        // 0.4 leaves 0.7 of the sun.
        Colour light = blend(lighting_.ground, lighting_.sky, 0.5f + 0.5f * normal.y).times(open) +
                       lighting_.sun.times(sunshine(from, normal) * mix(open, 1, 0.5f));
        for (const Lamp& lamp : lamps_) light = light + lamp.colour.times(lamplight(from, normal, lamp));
        // Scaled rather than clipped, so that a bright pool keeps its hue.
        return light.times(1 / std::max({1.0f, light.r, light.g, light.b}));
    }

private:
    float openness(const Vec& from, const Vec& normal) const {
        if (lighting_.corners == 0) return 1;
        static const Path kRays = circle({0, 0.55, 0}, 0.83f, kCornerRays);
        const Transform surface = Transform::upAlong(normal);
        int blocked = 0;
        for (const Vec& ray : kRays) blocked += occluders_.block(from, surface.vector(ray) * cornerReach_);
        // With `corners` at 0.5 and two of the five rays blocked, this gives 1 - 0.5 * 2 / 5 =
        // 0.8.
        return 1 - lighting_.corners * float(blocked) / kCornerRays;
    }

    float sunshine(const Vec& from, const Vec& normal) const {
        const Vec toSun = unit(lighting_.toSun);
        // The sun reaches a little round the side: a face square to its rays' direction still gets
        // 0.25, and light ends where the dot product falls to about -0.31.
        const float facing = saturate(0.25f + 0.8f * dot(normal, toSun));
        // Only what lies within 12 units towards the sun casts a shadow.
        const bool shadowed = lighting_.shadow > 0 && facing > 0 && occluders_.block(from, toSun * 12);
        return shadowed ? facing * (1 - lighting_.shadow) : facing;
    }

    float lamplight(const Vec& from, const Vec& normal, const Lamp& lamp) const {
        Vec toLamp = lamp.pos - from;
        if (lengthSquared(toLamp) >= lamp.reach * lamp.reach) return 0;
        // RwV3dNormalize makes toLamp a unit vector and returns its former length, so the dot
        // product below needs this to come first.
        const float distance = RwV3dNormalize(toLamp), near = 1 - distance / lamp.reach;
        // Halfway to the reach, a face turned to the lamp gets 0.95 * 0.5 * 0.65, about 0.31.
        const float light = 0.95f * near * mix(near, 1, 0.3f) * saturate(0.55f + 0.6f * dot(normal, toLamp));
        // The ray stops short of the lamp so that its own casing does not block it. Light too
        // faint to matter is spared the test.
        const bool hidden =
            light > 0.02f && distance > kLampHousing && occluders_.block(from, toLamp * (distance - kLampHousing));
        return hidden ? light * 0.3f : light;
    }

    const Lighting& lighting_;
    Occluders occluders_;
    std::vector<Lamp> lamps_;
    float cornerReach_;
};

Vec middleOf(const Piece& piece, const Triangle& t) {
    return (piece.vertices[t[0]].pos + piece.vertices[t[1]].pos + piece.vertices[t[2]].pos) / 3;
}

// A vertex shared by several triangles is shaded once, with the middle of the first of them as its
// inside point.
void shadeVertices(Piece& piece, const Shader& shader) {
    std::vector<bool> done(piece.vertices.size());
    for (const Triangle& triangle : piece.triangles) {
        for (const int corner : triangle) {
            if (!done[corner])
                piece.vertices[corner].light = shader.shade(piece.vertices[corner], middleOf(piece, triangle));
            done[corner] = true;
        }
    }
}

// Spends a budget of triangles on halving the edges along which vertex colours tell the light worst.
// Edges are known by where their ends are, so every face along one is halved with it and no cracks open.
class Refiner {
public:
    // The vertices must already be shaded, since enrol() compares their blended light with the
    // true one.
    Refiner(Mesh& mesh, const Shader& shader) : mesh_(mesh), shader_(shader) {
        for (int p = 0; p < int(mesh.pieces.size()); ++p) {
            if (mesh.pieces[p].paint.glows) continue;
            for (int t = 0; t < int(mesh.pieces[p].triangles.size()); ++t) enrol({p, t});
        }
    }

    void refine(int budget) {
        while (budget > 0 && !worst_.empty()) {
            const EdgeKey edge = worst_.top().second;
            worst_.pop();
            // An edge whose faces have since changed may add nothing. One split can also add
            // several triangles, so the budget may be slightly overrun.
            budget -= split(edge);
        }
    }

private:
    using EdgeKey = std::uint64_t;
    using Middles = std::vector<std::pair<std::array<int, 3>, int>>;  // by piece and the two ends

    // Indices rather than pointers, because halving makes the triangle and vertex lists grow.
    struct Face {
        int piece;
        int triangle;
    };

    static EdgeKey keyOf(const Vec& a, const Vec& b) {
        const auto hash = [](const Vec& p) {
            // Positions within the same 1/2048 of a unit usually match: 1.5 and 1.5001 both give
            // 1051648. The offset keeps coordinates above -512 positive, so truncation rounds them
            // all one way, and its fraction keeps round values off the boundary between steps.
            const auto snap = [](float v) { return EdgeKey(std::int64_t(v * 2048 + 1048576.37)); };
            const EdgeKey h = ((snap(p.x) * 0x9E3779B97F4A7C15 + snap(p.y)) * 0xC2B2AE3D27D4EB4F + snap(p.z));
            return (h ^ h >> 29) * 0xBF58476D1CE4E5B9;
        };
        // A sum is the same from either end, and neighbouring faces run along their edge in
        // opposite directions.
        return hash(a) + hash(b);
    }

    // The face's longest edge, if it has the given one and that is much shorter.
    std::optional<EdgeKey> longerEdge(Face face, EdgeKey edge) const {
        const Piece& piece = mesh_.pieces[face.piece];
        const auto corner = [&](int i) { return piece.vertices[piece.triangles[face.triangle][i % 3]].pos; };
        const auto length = [&](int i) { return distanceSquared(corner(i), corner(i + 1)); };
        const int longest = greatest(3, length);
        for (int i = 0; i < 3; ++i) {
            // These lengths are squared, so 1.2 means about a tenth longer. A face that no longer
            // has the edge matches nothing here.
            if (length(longest) > 1.2f * length(i) && keyOf(corner(i), corner(i + 1)) == edge)
                return keyOf(corner(longest), corner(longest + 1));
        }
        return {};
    }

    // Longer edges next to it go first, since slivers would show as streaks. Returns the triangles added.
    int split(EdgeKey edge) {
        int added = 0;
        std::vector<Face>& faces = facesAlong_[edge];
        // Splitting a longer edge enrols the new faces, some of them on this very edge, so the
        // list can grow during the loop: hence the index and the fresh size. The reference holds,
        // as an unordered_map does not move its elements. Each nested call goes to a longer edge,
        // so the recursion ends.
        for (size_t i = 0; i < faces.size(); ++i) {
            if (const auto longer = longerEdge(faces[i], edge)) added += split(*longer);
        }
        Middles middles;
        for (const Face& face : std::exchange(faces, {})) added += halve(face, edge, middles);
        return added;
    }

    void enrol(Face face) {
        const Piece& piece = mesh_.pieces[face.piece];
        const Triangle& t = piece.triangles[face.triangle];
        for (int i = 0; i < 3; ++i) {
            const Vertex &a = piece.vertices[t[i]], &b = piece.vertices[t[(i + 1) % 3]];
            const float lengthSquared = distanceSquared(a.pos, b.pos);
            if (lengthSquared < 4 * kShortestEdge * kShortestEdge) continue;
            const EdgeKey key = keyOf(a.pos, b.pos);
            std::vector<Face>& faces = facesAlong_[key];
            // The first face on an edge sets its priority for all of them; later ones only join
            // the list.
            if (faces.empty()) {
                const Vertex middle = midway(a, b);
                const Colour actual = shader_.shade(middle, middleOf(piece, t));
                const float error = std::abs(actual.r - middle.light.r) + std::abs(actual.g - middle.light.g);
                // This is twice the triangle's area, so errors on large faces go first. With no
                // error, a right triangle with legs of 2 scores 0.03 * sqrt(4 * 4) = 0.12 for a
                // leg.
                const float breadth = RwV3dLength(cross(b.pos - a.pos, piece.vertices[t[(i + 2) % 3]].pos - a.pos));
                // An edge that looks right may still pass a pool of light, so long ones get their turn too.
                worst_.push({(error + 0.03f) * std::sqrt(lengthSquared * breadth), key});
            }
            faces.push_back(face);
        }
    }

    // False when the face has lost that edge to an earlier halving.
    bool halve(Face face, EdgeKey edge, Middles& middles) {
        Piece& piece = mesh_.pieces[face.piece];
        const Triangle t = piece.triangles[face.triangle];
        for (int i = 0; i < 3; ++i) {
            const int a = t[i], b = t[(i + 1) % 3], c = t[(i + 2) % 3];
            if (keyOf(piece.vertices[a].pos, piece.vertices[b].pos) != edge) continue;

            // Faces of one piece that share both vertices share the new one too. Where vertices
            // are doubled, as between pieces, each side gets its own with its own light.
            const std::array ends{face.piece, std::min(a, b), std::max(a, b)};
            auto known = std::ranges::find(middles, ends, &Middles::value_type::first);
            if (known == middles.end()) {
                Vertex middle = midway(piece.vertices[a], piece.vertices[b]);
                middle.light = shader_.shade(middle, piece.vertices[c].pos);
                // The index is the size before the vertex is appended.
                known = middles.insert(known, {ends, int(piece.vertices.size())});
                piece.vertices.push_back(middle);
            }
            // One half takes the old triangle's place and the other goes to the end, so other
            // faces' indices stay valid. Both keep the winding: (a, b, c) becomes (a, m, c) and
            // (m, b, c).
            piece.triangles[face.triangle] = {a, known->second, c};
            piece.triangles.push_back({known->second, b, c});
            // Edges that were not cut get this face listed again; halve() returns false for the
            // repeat once the edge is gone.
            enrol(face);
            enrol({face.piece, int(piece.triangles.size()) - 1});
            return true;
        }
        return false;
    }

    Mesh& mesh_;
    const Shader& shader_;
    std::unordered_map<EdgeKey, std::vector<Face>> facesAlong_;
    std::priority_queue<std::pair<float, EdgeKey>> worst_;
};

}  // namespace

// The mesh is taken by value, so the caller's copy stays unlit.
Mesh baked(Mesh mesh, const Lighting& lighting) {
    const Shader shader(mesh, lighting);
    for (Piece& piece : mesh.pieces) {
        if (!piece.paint.glows) shadeVertices(piece, shader);
    }
    if (lighting.detail > 0) Refiner(mesh, shader).refine(lighting.detail);
    return mesh;
}

}  // namespace kit
