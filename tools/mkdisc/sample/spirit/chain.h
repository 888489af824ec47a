// Chains of coarse links.
#pragma once

#include "mkdisc/kit.h"

namespace spirit {

// A chain laid between two points like the kit's, but of links with few sides, which is all that they need.
inline kit::Mesh chain(const kit::Vec& from, const kit::Vec& to, float link) {
    const kit::Mesh loop =
        kit::torus(link * 0.36f, link * 0.09f, kit::kIron, 4, 3).pitched(90).scaled(1, 2.2, 1).up(link / 2);
    kit::Mesh mesh;
    for (int i = 0; i < kit::nearest(RwV3dLength(to - from) / link); ++i)
        mesh += loop.turned(float(i % 2) * 90).up(float(i) * link);
    return mesh.pointing(to - from).at(from);
}

}  // namespace spirit
