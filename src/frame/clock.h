// The game's clocks. They count frames, never the host's time, so that the same input always gives the same game.
#pragma once

#include <cstdint>

inline constexpr int kFramesPerSecond = 60;

inline std::uint32_t CurrentTime = 0;  // milliseconds, 16 a frame
inline std::uint32_t LastTime = 0;
inline float secondsPassed = 0.0f;  // the length of this frame: 0.016
inline float secondsElapsed = 0.0f;
inline float frameRateScalar = 1.0f;  // movement code multiplies by it

inline int framecnt = 0;      // counted after the objects have moved and before they are drawn
inline int notframecnt = -1;  // its bitwise complement

// The first thing in a frame.
void advanceClock();

// The last thing before a frame is drawn.
void countFrame();

// Back to the moment before the first frame.
void restartClocks();
