#include "platform/engine/random.h"

#include <random>

namespace {

// The language standard fixes this generator's output, so recorded demos replay everywhere.
std::mt19937 generator{1};

}  // namespace

void RpRandomSeed(std::uint32_t seed) { generator.seed(seed); }

std::uint32_t RpRandom() { return static_cast<std::uint32_t>(generator()) >> 1; }
