// What the render pass looks at: the world, the main camera, the fog and the scene lights.
#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/fwd.h"
#include "platform/engine/vector.h"

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

struct SceneRecord {
    RpWorld* world = nullptr;         // null between destroyLevel and a successful loadLevel
    std::array<RpWorld*, 4> parts{};  // as the level script loaded them; part 0 becomes `world`
    RwCamera* camera = nullptr;       // made by the first loadLevel, kept for the whole run
};
inline SceneRecord Scene;

struct FogColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr bool operator==(const FogColour&) const = default;
};

// The colour of the fog, and of the screen where nothing is drawn.
inline FogColour fogy{50, 50, 50};

// The far clip and fog distances wanted; the camera update applies them when they change.
inline float viewDist = 0.0f;
inline float fogDist = 0.0f;

// The same for the far scenery, which one level draws in a pass of its own.
inline float noFogViewDist = 0.0f;
inline float noFogDist = 0.0f;

// The scene lights, made once at engine start. Any of them may be null.
inline RpLight* direct = nullptr;
inline RpLight* direct2 = nullptr;
inline RpLight* ambient = nullptr;   // lights the models
inline RpLight* ambient2 = nullptr;  // lights the world
inline RwRGBAReal amb{0.5f, 0.5f, 0.5f, 0.0f};
inline RwRGBAReal amb2{0.02f, 0.02f, 0.05f, 0.0f};

// World pixels with this alpha or less are not drawn.
inline int alphaThreshold = 150;

// Whether the hero's draw layers, his aura and the faded objects are drawn. A hero marker clears it for good.
inline bool g_renderDorrel = true;
