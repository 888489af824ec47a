// A gear fixed flat against something, as the kit makes it but for the face that lies against that.
#pragma once

#include "mkdisc/kit.h"

namespace factory {

// Centred, with its open face towards +z.
inline kit::Mesh mountedGear(float radius, int teeth, const kit::Paint& paint = kit::kBrass) {
    // Its faces lie 0.1 of the radius either side, its hub reaches 0.17, and their sides' middles lie nearer.
    return kit::gear(radius, teeth, paint).where([&](const kit::Vec& p) { return p.z > -0.08f * radius; });
}

}  // namespace factory
