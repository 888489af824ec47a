// Shapes. Unless said otherwise a shape stands on y = 0, centred on the y axis, and faces +z.
#pragma once

#include "mkdisc/kit/mesh.h"

namespace kit {

Mesh box(float width, float height, float depth, const Paint& paint);
Mesh block(const Vec& corner, const Vec& opposite, const Paint& paint);  // where its corners say
Mesh roof(float width, float height, float depth, const Paint& paint, const Paint& gables = kOpen);  // ridge along z
Mesh pyramid(float width, float height, const Paint& paint);
Mesh stairs(float width, float height, float depth, int steps, const Paint& paint);      // rising towards -z
Mesh arch(float width, float height, float thickness, float depth, const Paint& paint);  // sizes of the opening

// Round shapes. A lathe turns (radius, y) points, listed from the bottom up, about the y axis.
Mesh lathe(const Outline& profile, const Paint& paint, int sides = 10);
Mesh cylinder(float radius, float height, const Paint& paint, int sides = 10);
Mesh cone(float radius, float height, const Paint& paint, int sides = 10);
Mesh taper(float bottomRadius, float topRadius, float height, const Paint& paint, int sides = 10);
Mesh dome(float radius, const Paint& paint, int sides = 12);
Mesh disk(float radius, const Paint& paint, int sides = 16);  // flat, facing up; a picture fills it

// Centred on the origin.
Mesh sphere(float radius, const Paint& paint, int sides = 10);
Mesh egg(float radiusX, float radiusY, float radiusZ, const Paint& paint, int sides = 10);
// Lying flat; thickness is a radius, and `round` the sides of its cross-section.
Mesh torus(float radius, float thickness, const Paint& paint, int sides = 16, int round = 6);
// A ring as wide and as thick as the torus but of a coarser section, for coils, rims and ribs: `round` 4 makes a
// washer, 3 a ridge on a flat underside. It is shaded as round as the torus.
Mesh hoop(float radius, float thickness, const Paint& paint, int sides, int round = 4);
Mesh crystal(float radius, float height, const Paint& paint, int sides = 6);
Mesh panel(float width, float height, const Paint& paint);  // one-sided, facing +z; a picture fills it

// Any outline without holes, concave or not.
Mesh prism(const Outline& plan, float height, const Paint& paint);     // (x, z) points, raised from y = 0
Mesh cutout(const Outline& outline, float depth, const Paint& paint);  // (x, y) points, centred on z = 0

// Between given points.
Mesh face(const Path& corners, const Paint& paint);  // convex, anticlockwise from the front
Mesh rod(const Vec& from, const Vec& to, float radius, const Paint& paint, int sides = 6);
Mesh beam(const Vec& from, const Vec& to, float thickness, const Paint& paint);
Mesh spike(const Vec& from, const Vec& tip, float radius, const Paint& paint, int sides = 6);
Mesh tube(const Path& path, float radius, const Paint& paint, int sides = 6);  // open at both ends
Mesh horn(const Path& path, float firstRadius, float lastRadius, const Paint& paint, int sides = 6);
Mesh ribbon(const Path& path, float width, const Paint& paint);  // a road or river, facing up

// Lights a world without being seen.
Mesh lamp(Colour colour, float reach);

// World units to a repeat of the paint on a shape of the given size.
float tileOf(const Paint& paint, float size);

}  // namespace kit
