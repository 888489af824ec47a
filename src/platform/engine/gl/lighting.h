// Which of a world's lights fall on one thing.
#pragma once

#include <array>

#include "platform/engine/light.h"

inline constexpr int kMaxLights = 8;

// In the form that the shader takes. Unused entries are black.
struct Lighting {
    struct Source {
        RwV3d place = kAxisY;  // a position, or the direction towards a directional light
        float isPoint = 0.0f;
    };
    struct Glow {
        RwV3d color;
        float falloff = 0.0f;  // the share lost with each unit of distance
    };

    RwV3d ambient;
    int count = 0;
    std::array<Source, kMaxLights> sources;
    std::array<Glow, kMaxLights> glows;
};

// The lights with that flag which reach the sphere: directional ones first, then the points in the world's order.
Lighting gatherLights(const RpWorld* world, RpLightFlag flag, const RwSphere& bounds);
