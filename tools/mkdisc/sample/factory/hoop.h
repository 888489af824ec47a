// A ring lying flat like the kit's torus, and as wide and as thick, but of a coarser section: four sides make a washer,
// three a ridge on a flat underside. It is shaded as round as the torus, which is all that a coil, a rim or a rib
// needs at the size of the works' machines.
#pragma once

#include "mkdisc/kit.h"

namespace factory {

inline kit::Mesh hoop(float radius, float thickness, const kit::Paint& paint, int sides, int round = 4) {
    const float out = radius + thickness, in = radius - thickness, half = 0.866f * thickness;  // the torus's reach
    const kit::Outline section = round == 3
                                     ? kit::Outline{{out, -half}, {radius, half}, {in, -half}, {out, -half}}
                                     : kit::Outline{{out, -half}, {out, half}, {in, half}, {in, -half}, {out, -half}};
    kit::Mesh mesh = kit::lathe(section, paint, sides);
    for (kit::Vertex& vertex : mesh.pieces[0].vertices) {
        const kit::Vec flat{vertex.pos.x, 0, vertex.pos.z};
        vertex.normal = unit(vertex.pos - unit(flat) * radius);  // away from the middle of its section
    }
    return mesh;
}

}  // namespace factory
