// The swirling pit in the floor of the final arena, and the look of the arena round it.
#pragma once

#include <cstdint>

#include "platform/engine/vector.h"

struct Instance;

// In the pit's Instance::flags: it no longer kills a hero who flies down into it.
inline constexpr std::uint32_t kPitFlagHarmless = 0x1;

struct Pit {
    float depth = 0.0f;  // how far below the rim its flames start
    float rimHeight = 0.0f;
    float radius = 0.0f;
    float spare = 0.0f;
    float sizeScale = 1.0f;
    float spin = 1.0f;  // of the swirl; it also quickens the arcs
    int alphaScale = 255;
    int arcCounter = 0;
};

void vorlakPitInit(const RwV3d& point, int particleCount, float radius, float spare);
void vorlakPitCode(Instance* self);

// Whether a point is above or below the pit's mouth, which counts as a diamond round the arena's axis.
bool isOverPit(const RwV3d& point);

inline constexpr int kDomeStanding = 0;
inline constexpr int kDomeFallen = 1;

// Hides or shows the crystals and the sheets of light, and sets how far one can see.
void vorlakWorldStateSet(int state);
