// Writes the ".adc" files that sound effects and speech are loaded from.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/bytes.h"

// Mono samples at `rate` Hz as DSP-ADPCM behind the 96-byte header. With `loopStart`, the sound goes back to that
// sample each time it has played its last.
Bytes encodeSampleFile(std::span<const std::int16_t> samples, int rate, std::optional<std::size_t> loopStart = {});
