#include "frame/clock.h"

namespace {

// A sixtieth of a second, rounded down. Everything that runs on secondsPassed is tuned to this value. It is added as a
// whole number: adding 16.666666 to the clock as a float and truncating the sum would step 17 between 2^23 and 2^24 ms
// (from about two hours and twenty minutes to four hours and forty), 32 from 2^28 ms and not at all from 2^29 ms
// (about six days), leaving every timer that runs on secondsPassed standing.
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
