// A thin ring, for halos, hoops and bands of light.
#pragma once

#include "mkdisc/kit.h"

namespace spirit {

// A ring lying flat, like a torus, but with a bar of only `round` sides: enough for a thin one.
inline kit::Mesh hoop(float radius, float thickness, const kit::Paint& paint, int sides, int round = 3) {
    kit::Path path;
    for (int i = -1; i <= sides + 1; ++i) {
        const float angle = 180 + 360 * (float(i) + 0.5f) / float(sides);  // where a torus has its corners
        path.push_back({radius * kit::sine(angle), 0, radius * kit::cosine(angle)});
    }
    // The bar runs a step too far at each end so that its rings all lean alike; those steps are cut off again.
    kit::Mesh mesh = kit::tube(path, thickness, paint, round);
    std::vector<kit::Triangle>& triangles = mesh.pieces[0].triangles;
    triangles = {triangles.begin() + 2 * round, triangles.end() - 2 * round};
    return mesh;
}

// A chain laid between two points like the kit's, but of links with few sides, which is all that they need.
inline kit::Mesh chain(const kit::Vec& from, const kit::Vec& to, float link) {
    const kit::Mesh loop = hoop(link * 0.36f, link * 0.09f, kit::kIron, 4).pitched(90).scaled(1, 2.2, 1).up(link / 2);
    kit::Mesh mesh;
    for (int i = 0; i < kit::nearest(RwV3dLength(to - from) / link); ++i)
        mesh += loop.turned(float(i % 2) * 90).up(float(i) * link);
    return mesh.pointing(to - from).at(from);
}

}  // namespace spirit
