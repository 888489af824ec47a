// The engine's random numbers: the same sequence for the same seed, on every machine.
#pragma once

#include <cstdint>

void RpRandomSeed(std::uint32_t seed);
// 0 .. 2^31 - 1.
std::uint32_t RpRandom();
