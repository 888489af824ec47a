// Audio memory as a stack: a level's samples are pushed one after another, and all released at the next level switch.
#pragma once

#include <cstdint>

// Blocks are a multiple of this long.
inline constexpr std::uint32_t kAudioBlockAlignment = 32;

// Empties the stack and, room permitting, makes its first block one of silence.
void AM2Init(std::uint32_t base, std::uint32_t size);

// Copies `length` bytes, rounded up to a whole block, from `source`. Returns their address, or 0 when full.
std::uint32_t AM2PushData(const void* source, std::uint32_t length);

// The block of silence, where a voice idles once its sample is over.
std::uint32_t AM2GetZeroBuffer();
