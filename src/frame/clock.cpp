#include "frame/clock.h"

namespace {

// A sixtieth of a second, rounded down. Everything that runs on secondsPassed is tuned to this value.
constexpr std::uint32_t kMillisecondsPerFrame = 16;

}  // namespace

void advanceClock() {
    const std::uint32_t now = CurrentTime + kMillisecondsPerFrame;
    secondsPassed = static_cast<float>(now - LastTime) / 1000.0f;
    frameRateScalar = 1.0f;
    CurrentTime = LastTime = now;
}

void countFrame() { notframecnt = ~++framecnt; }

void restartClocks() {
    framecnt = 0;
    notframecnt = ~framecnt;
    secondsElapsed = 0.0f;
    CurrentTime = 0;
    LastTime = 0;
    secondsPassed = 0.0f;
}
