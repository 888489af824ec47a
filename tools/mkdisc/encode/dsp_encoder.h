// Encodes one channel as DSP-ADPCM, for sample files and for the sound of movies.
#pragma once

#include <cstdint>
#include <span>

#include "platform/bytes.h"
#include "platform/console/sound/adpcm.h"

// The eight predictors that suit these samples best.
DspCoefficients fitDspCoefficients(std::span<const std::int16_t> samples);

// Appends whole frames, the last filled up with silence. `decoder` follows along, as the console's will.
void encodeDspFrames(std::span<const std::int16_t> samples, DspDecoder& decoder, ByteWriter& out);
