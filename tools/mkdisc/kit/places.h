// Big shapes for worlds, all given in world coordinates.
#pragma once

#include "mkdisc/kit/mesh.h"

namespace kit {

// A box of air. Paints left out are open: {a, b, floor, walls} is a yard, and a bare {a, b} only cuts a hole.
struct Room {
    Vec corner;
    Vec opposite;
    Paint floor;
    Paint walls;
    Paint ceiling;
};

// Rooms seen from inside. Wherever two touch or overlap they open into each other, so a doorway, a corridor,
// a window or a shaft is just another, smaller room.
Mesh rooms(const std::vector<Room>& all);
// Rooms come out as a grid of cells wherever other rooms cut through them. Lit by the world's light, a wall needs far
// fewer faces than that: this joins the neighbouring cells of each surface of rooms() into larger rectangles, each cut
// into triangles at every corner on its edges, its neighbours' as well as its own, so that the light is carried alike
// on both sides of an edge. The surfaces, paints and texturing stay as they were.
Mesh joinedFaces(const Mesh& rooms);

// A solid block with boxes cut out of it: a wall with gates, a floor with a hatch, a hollow keep.
Mesh carved(const Vec& corner, const Vec& opposite, const Paint& paint, const std::vector<Bounds>& holes);

using Heights = std::function<float(float x, float z)>;

// Ground over the rectangle between two (x, z) corners, in squares of about `cell`.
Mesh terrain(Vec2 corner, Vec2 opposite, float cell, const Heights& height, const Paint& flat,
             const Paint& steep = kOpen);

// A rough wall that faces into the closed (x, z) outline: the edge of an outdoor level, or a cave's sides.
Mesh cliffs(const Outline& outline, float bottom, float top, const Paint& paint, float cell = 1.2f);

// Gentle hills of -1..1, about `size` across, and a round mound of 0..1: add them up for a terrain's heights.
float hills(float x, float z, float size, int seed = 0);
float mound(float x, float z, Vec2 centre, float radius);

// The (x, z) points with the ground's height put in.
Path onGround(const Heights& height, const Outline& points);

}  // namespace kit
