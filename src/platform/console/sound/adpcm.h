// The console's two kinds of 4-bit ADPCM, a sample at a time. The disc tool's encoders run these same decoders.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

constexpr std::int16_t clampSample(std::int64_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, INT16_MIN, INT16_MAX));
}

// The low four bits, as -8..7.
constexpr int signedNibble(int bits) { return ((bits & 15) ^ 8) - 8; }

// ---- DSP-ADPCM, for voices and movies: frames of a header byte (predictor, scale) and 14 samples, high nibble first

constexpr int kDspFrameBytes = 8;
constexpr int kDspFrameSamples = 14;
constexpr int kDspFractionBits = 11;

using DspCoefficients = std::array<std::int16_t, 16>;  // a pair for each of 8 predictors

// The voices round their prediction to the nearest; the movie decoder rounds it down.
enum class DspRounding { Down = 0, Nearest = 1 << (kDspFractionBits - 1) };

struct DspDecoder {
    DspCoefficients coefficients{};
    DspRounding rounding = DspRounding::Nearest;
    std::int16_t history1 = 0;
    std::int16_t history2 = 0;

    std::int64_t predict(int header) const {
        const int pair = 2 * (header >> 4 & 7);
        return (std::int64_t{coefficients[pair]} * history1 + std::int64_t{coefficients[pair + 1]} * history2 +
                static_cast<int>(rounding)) >>
               kDspFractionBits;
    }

    std::int16_t decode(int header, int nibble) {
        const std::int16_t sample = clampSample(predict(header) + signedNibble(nibble) * (1 << (header & 15)));
        history2 = history1;
        return history1 = sample;
    }
};

// ---- Streamed tracks: blocks of a header byte (filter, shift) for left and for right, both once more, and 28 bytes
// that hold a left sample in the low nibble and a right one in the high

constexpr int kStreamBlockBytes = 32;
constexpr int kStreamBlockPairs = 28;
constexpr int kStreamFilters = 4;
constexpr int kStreamFractionBits = 6;

struct StreamDecoder {
    std::int32_t history1 = 0;  // with kStreamFractionBits
    std::int32_t history2 = 0;

    std::int32_t predict(int header) const {
        constexpr int kWeights[16][2] = {{0, 0}, {60, 0}, {115, -52}, {98, -55}};
        constexpr std::int32_t kLimit = 1 << 21;
        const auto& weights = kWeights[header >> 4 & 15];
        return std::clamp((weights[0] * history1 + weights[1] * history2 + 32) >> 6, -kLimit, kLimit - 1);
    }

    std::int16_t decode(int header, int nibble) {
        const std::int32_t step = signedNibble(nibble) * 4096 >> (header & 15);
        const std::int32_t value = predict(header) + step * (1 << kStreamFractionBits);
        history2 = history1;
        history1 = value;
        return clampSample(value >> kStreamFractionBits);
    }
};
