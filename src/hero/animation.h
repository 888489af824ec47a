// The hero's body language: which clip goes with his motion, his idles, and the clip that is to follow.
#pragma once

#include "hero/hero.h"

// As a queued clip: empty the queue when its time comes.
inline constexpr int kClearClipQueue = 99;

// Chooses this frame's clip from his speeds and his rate of turn.
void dorrelAnims(Instance* hero);

// Has `clip` start after `frames` frames, or sooner if the running one-shot ends, provided he is then in `forState`;
// otherwise he hovers. With 0 frames the queue is off.
void queueHeroClip(Hero& state, int clip, HeroAnimState forState, HeroAnimState nextState, int frames);

// One frame of that queue.
void runClipQueue(Instance* hero);
