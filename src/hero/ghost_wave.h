// The ghost wave: the beam that a charged double shot sends from each hand.
#pragma once

#include "platform/engine/fwd.h"
#include "platform/engine/vector.h"

struct Instance;

// How far ahead a wave hurts.
inline constexpr float kGhostWaveReach = 3.0f;

// The wave made last; null when there is none.
inline Instance* ghostWaveCodeObj = nullptr;

// The direction of both waves, which trails the hero's facing.
inline RwV3d gWaveAt;

void createGhostWave(Instance* hero, RwFrame* hand);
void ghostWaveCode(Instance* wave);
