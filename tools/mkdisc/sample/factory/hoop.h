// A ring like the kit's torus, with a section of `round` sides instead of six. Four give a flat washer, which is all
// that a coil, a rim or a rib needs at the size of the works' machines.
#pragma once

#include "mkdisc/kit.h"

namespace factory {

inline kit::Mesh hoop(float radius, float thickness, const kit::Paint& paint, int sides, int round = 4) {
    kit::Path path;
    for (int i = -1; i <= sides + 1; ++i) {
        const float angle = 180 + 360 * (float(i) + 0.5f) / float(sides);
        path.push_back({kit::sine(angle) * radius, 0, kit::cosine(angle) * radius});
    }
    // The tube runs a step too far at each end so that its sections all lean alike; those steps are cut off again.
    kit::Mesh mesh = kit::tube(path, thickness, paint, round);
    std::vector<kit::Triangle>& triangles = mesh.pieces[0].triangles;
    triangles = {triangles.begin() + 2 * round, triangles.end() - 2 * round};
    return mesh;
}

}  // namespace factory
