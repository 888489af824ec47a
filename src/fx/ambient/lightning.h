// Lightning bolts, and the glow where one starts.
#pragma once

#include "platform/engine/vector.h"

void gen_lightning(const RwV3d& start, const RwV3d& step, int maxNodes, int forkDepth, bool canHitHero, float nodeSize,
                   float stepsPerFrame, float forkChance, float forkDecay, float brightness);

// A glow that starts at `alpha` and loses `step` a frame.
void gen_fadeGlow(const RwV3d& position, int alpha, int step);
