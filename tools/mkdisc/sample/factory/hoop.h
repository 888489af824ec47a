// A ring lying flat like the kit's torus, and as wide and as thick, but of a coarser section: four sides make a flat
// washer, three a ridge on a flat underside. That is all that a coil, a rim or a rib needs at the size of the works'
// machines.
#pragma once

#include "mkdisc/kit.h"

namespace factory {

inline kit::Mesh hoop(float radius, float thickness, const kit::Paint& paint, int sides, int round = 4) {
    const float out = radius + thickness, in = radius - thickness, half = 0.866f * thickness;  // the torus's reach
    const kit::Outline section = round == 3
                                     ? kit::Outline{{out, -half}, {radius, half}, {in, -half}, {out, -half}}
                                     : kit::Outline{{out, -half}, {out, half}, {in, half}, {in, -half}, {out, -half}};
    return kit::lathe(section, paint, sides);
}

}  // namespace factory
