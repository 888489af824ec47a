// The pools that init_weather makes. Each keeps a small box round the camera filled, by moving every particle that
// leaves it back to the top.
#pragma once

// A particle that would land under a roof sits out this many frames before it tries somewhere else.
inline constexpr int kShelteredFrames = 120;

void makeRain(int drops);
void makeSnow();
void makeHail(int stones, int intensity, float size, float density);
