/*
 * Sums the three sources into a fresh bus, then clamps it to interleaved 16-bit pairs.
 */
#include "platform/console/sound/mixer.h"

#include "platform/console/sound/adpcm.h"

namespace {

// Both functions hand out views of this one buffer, so the next mixSoundFrame() overwrites what an
// earlier span shows.
std::array<std::int16_t, 2 * kPairsPerFrame> output;

}  // namespace

std::span<const std::int16_t> mixSoundFrame() {
    SoundBus bus{};
    mixVoices(bus);
    mixTrack(bus);
    mixDma(bus);

    const bool mono = OSGetSoundMode() == kSoundModeMono;
    std::int16_t* out = output.data();
    for (auto [left, right] : bus) {
        if (mono) left = right = 0.5f * (left + right);
        *out++ = clampSample(static_cast<std::int64_t>(left));
        *out++ = clampSample(static_cast<std::int64_t>(right));
    }
    return output;
}

std::span<const std::int16_t> consoleLastSound() { return output; }
