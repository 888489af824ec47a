/*
 * Streams blocks of 16-bit samples into the mixer's bus. mixDma() pulls samples through two
 * resamplers, and nextSample() moves to the named block when the current one runs out.
 */
#include "platform/console/audio_interface.h"

#include <utility>

#include "platform/console/sound/mixer.h"
#include "platform/console/sound/resampler.h"

namespace {

AIDMACallback dmaCallback = nullptr;
bool running = false;
std::span<const std::int16_t> playing;
std::span<const std::int16_t> nextBlock;
Resampler leftResampler;
Resampler rightResampler;

std::int16_t nextSample() {
    if (playing.empty()) {
        // The block is taken before the callback runs, so the callback names the one after it. If
        // it names none, this block repeats.
        playing = nextBlock;
        if (dmaCallback) dmaCallback();
    }
    if (playing.empty()) return 0;
    const std::int16_t sample = playing.front();
    playing = playing.subspan(1);
    return sample;
}

}  // namespace

void mixDma(SoundBus& bus) {
    for (Stereo& out : bus) {
        // Tested for each pair, as the callback may stop playback midway.
        if (!running) return;
        // The two sides move in step, so they take left and right by turns.
        out.left += leftResampler.next(Resampler::kUnitRatio, nextSample);
        out.right += rightResampler.next(Resampler::kUnitRatio, nextSample);
    }
}

void AIInit(void* /*callbackStack*/) {}

AIDMACallback AIRegisterDMACallback(AIDMACallback callback) { return std::exchange(dmaCallback, callback); }

// An odd last sample is dropped, or the sides would swap: 5 samples play as 4.
void AIInitDMA(std::span<const std::int16_t> block) { nextBlock = block.first(block.size() / 2 * 2); }

void AIStartDMA() { running = true; }

void AIStopDMA() {
    running = false;
    playing = {};
    leftResampler = rightResampler = {};
}
