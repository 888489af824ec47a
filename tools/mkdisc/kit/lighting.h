// Shading baked into vertex colours: sky and sun, dark corners, and pools of light around whatever glows.
#pragma once

#include "mkdisc/kit/mesh.h"

namespace kit {

struct Lighting {
    Colour sky;     // soft light from above
    Colour ground;  // soft light from below
    Colour sun;
    Vec toSun{0.55, 0.7, 0.45};
    float shadow = 0.0f;   // how much of the sun a shadow takes; 0 indoors, where it only models the forms
    int detail = 4000;     // triangles that may be added where the light changes most
    float corners = 0.5f;  // how much darker they are
};

inline constexpr Lighting kDaylight{0x8c98b4, 0x70665c, 0x907c58, {0.55, 0.7, 0.45}, 0.7f};
inline constexpr Lighting kDusk{0x7470a0, 0x5c4c54, 0xa87440, {0.75, 0.45, 0.45}, 0.7f};
inline constexpr Lighting kMoonlight{0x58648c, 0x3c3c50, 0x4c5870, {-0.45, 0.75, 0.5}, 0.6f};
inline constexpr Lighting kIndoors{0x7c7478, 0x6c5c54, 0x443a2c};
inline constexpr Lighting kCave{0x585470, 0x4c4048, 0x343038};

Mesh baked(Mesh mesh, const Lighting& lighting);

// For a single thing, which keeps its vertices: too few of them to carry shadows.
constexpr Lighting unshadowed(Lighting lighting) {
    lighting.shadow = lighting.corners = 0;
    lighting.detail = 0;
    return lighting;
}

}  // namespace kit
