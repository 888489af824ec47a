// The output stage: once a retrace it adds up the voices, the streamed track and the DMA.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/console/video.h"
#include "platform/console/windowless.h"

constexpr int kPairsPerFrame = kConsoleSampleRate / kRetracesPerSecond;

struct Stereo {
    float left = 0;
    float right = 0;
};

using SoundBus = std::array<Stereo, kPairsPerFrame>;

// Each source adds one frame of itself.
void mixVoices(SoundBus& bus);
void mixTrack(SoundBus& bus);
void mixDma(SoundBus& bus);

std::span<const std::int16_t> mixSoundFrame();
