// What the halls of the four spirit tests share with the things that stand in them.
#pragma once

#include "mkdisc/kit.h"

// Each test has a colour, which its doors, its lights and its chain's anchor wear.
inline constexpr int kTrenchColour = 0xff7840, kArchColour = 0xffd860, kFanColour = 0x68c8ff, kSpectreColour = 0x70f0b0;

inline constexpr float kGuardDoorSize = 0.7;

// The level has no ambient light, so whatever stands in it has its light baked in.
inline constexpr kit::Lighting kHallLight{0x6c7090, 0x545068, 0x38384c, {0.55, 0.7, 0.45}, 0, 50};
