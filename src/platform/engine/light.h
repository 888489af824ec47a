// Lights. They shine once they are added to a world, and may be changed at any time.
#pragma once

#include "platform/engine/frame.h"

enum class RpLightType {
    Directional = 1,  // along its frame's `at`
    Ambient = 2,
    Point = 0x80,  // from its frame's position, fading linearly to nothing at its radius
};

enum RpLightFlag : unsigned {
    kLightAtomics = 0x1,
    kLightWorld = 0x2,
};

struct RpLight {
    RpLightType type = RpLightType::Ambient;
    unsigned flags = kLightAtomics | kLightWorld;
    RwRGBAReal color{1.0f, 1.0f, 1.0f, 1.0f};
    float radius = 0.0f;
    Ref<RwFrame> frame;  // assign to attach or detach
    RpWorld* world = nullptr;
};

RpLight* RpLightCreate(RpLightType type);
// Also takes it out of its world. Its frame stays its creator's.
void RpLightDestroy(RpLight* light);

inline void RpLightSetColor(RpLight* light, const RwRGBAReal& color) { light->color = color; }
inline void RpLightSetRadius(RpLight* light, float radius) { light->radius = radius; }
