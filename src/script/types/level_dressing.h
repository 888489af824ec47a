// What makes each level itself, for levelInit.
#pragma once

#include <string_view>
#include <vector>

#include "frame/scene.h"
#include "platform/engine/vector.h"

inline constexpr int kDefaultAlphaThreshold = 150;

enum class AmbientOn { ModelsAndWorld, Models, Nothing };

struct LevelLook {
    float viewDist;
    float fogDist;
    FogColour fog;
    RwRGBAReal modelAmbient;  // half of what the models get
    RwRGBAReal worldAmbient;
    AmbientOn ambientOn = AmbientOn::ModelsAndWorld;
    int alphaThreshold = kDefaultAlphaThreshold;
};

struct LevelDressing {
    LevelLook look;
    void (*startMusic)();
    void (*dress)() = nullptr;               // weather, animals, sounds, set pieces and the hero's way in
    std::vector<std::string_view> counters;  // the models of its HUD counters
};

// Null for a number that is no level of the game.
const LevelDressing* dressingOf(int levelNumber);
