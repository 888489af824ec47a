// The hero's model, for the codes that run him: where it stands, its colour, its eyes and its clips.
#pragma once

#include "hero/clips.h"
#include "hero/hero.h"

// The way his frame faces. It follows dorMat at the end of each of his frames.
const RwV3d& heroFacing();

void tintHero(RwRGBA tint);

// One frame of blinking.
void updateBlink(Instance* hero);

// Blends into a clip, dropping any blend under way.
void blendHeroClip(Instance* hero, int clip, float speed = 1.0f);
