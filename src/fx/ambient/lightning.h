// Lightning bolts, and the glow where one starts.
#pragma once

#include "script/instance.h"

// A bolt grows by about `step` a node until it strikes something or has `maxNodes`, then fades from `brightness`. It
// flashes the models' ambient light, and leaves that at half grey. Only one that can hit the hero also meets walls and
// objects, and scorches them.
void gen_lightning(const RwV3d& start, const RwV3d& step, int maxNodes, int forkDepth, bool canHitHero, float nodeSize,
                   float stepsPerFrame, float forkChance, float forkDecay, float brightness);
void lightningCode(Instance* self);

// A glow that starts at `alpha` and loses `step` a frame.
void gen_fadeGlow(const RwV3d& position, int alpha, int step);
void fadeGlow(Instance* self);
