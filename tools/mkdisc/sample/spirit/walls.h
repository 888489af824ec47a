// Rooms come out as a grid of cells wherever other rooms cut through them. Lit by the world's light, a wall needs
// far fewer faces than that, so neighbouring cells of one surface are joined into larger rectangles.
#pragma once

#include "mkdisc/kit.h"

// The same surfaces as the rooms, each rectangle a fan through every corner on its edges, its neighbours' as well
// as its own, so that the light is carried alike on both sides of an edge.
namespace spirit {

kit::Mesh joinedFaces(const kit::Mesh& rooms);

}  // namespace spirit
