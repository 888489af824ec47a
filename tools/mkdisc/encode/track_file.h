// Writes the ".ADP" tracks that the drive streams as music.
#pragma once

#include <cstdint>
#include <span>

#include "platform/bytes.h"

constexpr int kTrackSampleRate = 48000;
constexpr int kTrackBlockPairs = 28;  // a track of whole blocks repeats without a gap

// `samples` are pairs (left, right) at kTrackSampleRate.
Bytes encodeTrackFile(std::span<const std::int16_t> samples);
