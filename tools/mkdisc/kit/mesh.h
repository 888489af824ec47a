// Painted triangles. Meshes are values: add them with +, and every method returns a changed copy.
#pragma once

#include <array>

#include "mkdisc/kit/paint.h"

namespace kit {

struct Vertex {
    Vec pos;
    Vec normal;
    Vec2 uv;
    Colour light = 0xffffff;  // baked
};

using Triangle = std::array<int, 3>;  // anticlockwise from the front

// Triangles of one paint.
struct Piece {
    Paint paint;
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    int node = 0;  // the bone that carries it, in a rig

    // A flat convex face, anticlockwise from the front; textured by its place, so that neighbours line up.
    void addFace(const Path& corners, float tile);
    void computeNormals();
};

Vertex midway(const Vertex& a, const Vertex& b);

class Mesh {
public:
    std::vector<Piece> pieces;

    Mesh& operator+=(Mesh other);

    // Moving. Rotations are about the origin, so turn a thing before you put it somewhere.
    Mesh at(float x, float y, float z) const { return at({x, y, z}); }
    Mesh at(const Vec& position) const;
    Mesh up(float y) const { return at(0, y, 0); }
    Mesh turned(float degrees) const;           // about y: 90 makes it face +x
    Mesh pitched(float degrees) const;          // about x: 90 tips its top towards +z
    Mesh rolled(float degrees) const;           // about z: 90 tips its top towards -x
    Mesh pointing(const Vec& direction) const;  // its top along the direction
    Mesh scaled(float factor) const { return scaled(factor, factor, factor); }
    Mesh scaled(float x, float y, float z) const;
    Mesh mirrored() const { return scaled(-1, 1, 1); }
    Mesh centred() const { return at(-bounds().centre()); }
    Mesh sized(float longestSide) const;
    Mesh transformed(const Transform& transform) const;

    // Repeating
    Mesh paired() const;                           // with its mirror image across x = 0
    Mesh ring(int count, float radius = 0) const;  // around the y axis, each facing outwards
    Mesh row(int count, const Vec& step) const;
    Mesh atEach(const Path& places) const;
    Mesh strewn(const Path& places) const;  // each turned and sized a little differently

    // Reshaping
    Mesh inward() const;  // seen from inside: caves, tents, tunnels
    Mesh twoSided() const;
    Mesh faceted() const;
    Mesh rough(float amount, int seed = 0) const;  // corners knocked about, then faceted
    Mesh warped(const std::function<Vec(Vec)>& move) const;
    Mesh divided(float longestEdge) const;                   // what is collided with wants small triangles
    Mesh where(const std::function<bool(Vec)>& keep) const;  // the triangles whose middles pass
    // Less the faces that lie flat on the floor at y = `floor` facing down onto it, where nothing can see them: the
    // bottoms of what stands there.
    Mesh withoutUndersides(float floor = 0) const;
    Mesh painted(const Paint& paint) const;

    Bounds bounds() const;
    int triangleCount() const;
};

Mesh operator+(Mesh a, Mesh b);

}  // namespace kit
