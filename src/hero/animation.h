// The hero's body language: which clip goes with his motion, his idles, and the clip that is to follow.
#pragma once

#include "hero/hero.h"

// As a queued clip: empty the queue when its time comes.
inline constexpr int kClearClipQueue = 99;

// Chooses this frame's clip from his speeds and his rate of turn.
void dorrelAnims(Instance* hero);

// Has `clip` start after `frames` frames, or sooner if the running one-shot ends, provided he is then in `forState`;
// otherwise he hovers, and looks around 300 frames later. With 0 frames it starts on the queue's next frame.
void queueHeroClip(Hero& state, int clip, HeroAnimState forState, HeroAnimState nextState, int frames);

// One frame of that queue. Its timer stops at 0; at 0, or when a one-shot clip has finished, the queue acts. A clip
// that starts from it then waits 10000 frames, or for the end of a one-shot, before the queue acts again.
void runClipQueue(Instance* hero);
