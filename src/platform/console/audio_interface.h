// The audio interface's DMA: plays blocks of stereo pairs from main memory, 32000 pairs a second.
#pragma once

#include <cstdint>
#include <span>

constexpr int kAISampleRate = 32000;

using AIDMACallback = void (*)();

void AIInit(void* callbackStack = nullptr);

// The callback runs each time a block starts to play, and may name the next. Returns the one registered before.
AIDMACallback AIRegisterDMACallback(AIDMACallback callback);

// The block to play next (left, right, left, ...), over and over until another is named.
void AIInitDMA(std::span<const std::int16_t> block);
void AIStartDMA();
void AIStopDMA();
