#include "mkdisc/encode/dsp_encoder.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kPredictors = 8;
constexpr int kLargestScale = 12;
constexpr int kFittingRounds = 4;
constexpr double kOne = 1 << kDspFractionBits;

using Frame = std::array<std::int16_t, kDspFrameSamples>;

// Guesses a sample as `a` times the one before plus `b` times the one before that.
struct Predictor {
    double a;
    double b;
};

// Sums of products of samples (0) with their two forerunners (1, 2): all that a predictor's error depends on.
struct Moments {
    double m01 = 0, m02 = 0, m11 = 0, m12 = 0, m22 = 0;

    void operator+=(const Moments& other) {
        m01 += other.m01;
        m02 += other.m02;
        m11 += other.m11;
        m12 += other.m12;
        m22 += other.m22;
    }

    // Less a term that is the same for every predictor.
    double error(Predictor p) const {
        return p.a * (p.a * m11 - 2 * m01 + 2 * p.b * m12) + p.b * (p.b * m22 - 2 * m02);
    }
};

Frame frameAt(std::span<const std::int16_t> samples, std::size_t start) {
    Frame frame{};
    std::copy_n(&samples[start], std::min(frame.size(), samples.size() - start), frame.begin());
    return frame;
}

Moments momentsOf(const Frame& frame, double history1, double history2) {
    Moments moments;
    for (const double x : frame) {
        moments += {x * history1, x * history2, history1 * history1, history1 * history2, history2 * history2};
        history2 = history1;
        history1 = x;
    }
    return moments;
}

int bestPredictor(const DspCoefficients& coefficients, const Moments& moments) {
    const auto error = [&](int i) {
        return moments.error({coefficients[2 * i] / kOne, coefficients[2 * i + 1] / kOne});
    };
    int best = 0;
    double least = error(0);
    for (int i = 1; i < kPredictors; ++i) {
        if (const double e = error(i); e < least) {
            least = e;
            best = i;
        }
    }
    return best;
}

// Least squares. The predictor stays as it is when its frames do not pin one down.
void refit(DspCoefficients& coefficients, int index, const Moments& m) {
    const double determinant = m.m11 * m.m22 - m.m12 * m.m12;
    if (determinant <= 1e-9 * m.m11 * m.m22) return;
    const double a = (m.m01 * m.m22 - m.m02 * m.m12) / determinant;
    const double b = (m.m02 * m.m11 - m.m01 * m.m12) / determinant;
    coefficients[2 * index] = static_cast<std::int16_t>(std::lround(kOne * std::clamp(a, -2.0, 2.0)));
    coefficients[2 * index + 1] = static_cast<std::int16_t>(std::lround(kOne * std::clamp(b, -1.0, 1.0)));
}

struct Attempt {
    int header = 0;
    std::array<int, kDspFrameSamples> nibbles{};
    DspDecoder after;
    std::int64_t error = 0;
};

Attempt attempt(const Frame& frame, const DspDecoder& decoder, int predictor, int scale) {
    Attempt result{.header = predictor << 4 | scale, .after = decoder};
    for (int i = 0; i < kDspFrameSamples; ++i) {
        const std::int64_t residue = frame[i] - result.after.predict(result.header);
        result.nibbles[i] = static_cast<int>(std::clamp<std::int64_t>((residue + (1 << scale >> 1)) >> scale, -8, 7));
        const std::int64_t miss = frame[i] - result.after.decode(result.header, result.nibbles[i]);
        result.error += miss * miss;
    }
    return result;
}

// The smallest scale that would hold the frame if the decoder made no error of its own.
int firstScale(const Frame& frame, DspDecoder decoder, int predictor) {
    std::int64_t peak = 0;
    for (const std::int16_t sample : frame) {
        peak = std::max(peak, std::abs(sample - decoder.predict(predictor << 4)));
        decoder.history2 = decoder.history1;
        decoder.history1 = sample;
    }
    int scale = 0;
    while (scale < kLargestScale && peak > 8 << scale) ++scale;
    return scale;
}

Attempt encodeFrame(const Frame& frame, const DspDecoder& decoder) {
    const int predictor = bestPredictor(decoder.coefficients, momentsOf(frame, decoder.history1, decoder.history2));
    int scale = firstScale(frame, decoder, predictor);
    Attempt best = attempt(frame, decoder, predictor, scale);
    while (++scale <= kLargestScale) {
        const Attempt next = attempt(frame, decoder, predictor, scale);
        if (next.error >= best.error) break;
        best = next;
    }
    return best;
}

}  // namespace

// From a spread of predictors, by turns: give each frame to its best one, and fit each to the frames that it got.
DspCoefficients fitDspCoefficients(std::span<const std::int16_t> samples) {
    std::vector<Moments> frames;
    for (std::size_t start = 0; start < samples.size(); start += kDspFrameSamples) {
        frames.push_back(
            momentsOf(frameAt(samples, start), start ? samples[start - 1] : 0, start ? samples[start - 2] : 0));
    }
    DspCoefficients coefficients{0,    0,     1900, 0,     4040, -2010, 3860, -1900,
                                 3400, -1700, 2600, -1400, 1200, -900,  -900, -500};
    for (int round = 0; round < kFittingRounds; ++round) {
        std::array<Moments, kPredictors> sums{};
        for (const Moments& frame : frames) sums[bestPredictor(coefficients, frame)] += frame;
        // Predictor 0 stays at zero: it is the way to true silence.
        for (int i = 1; i < kPredictors; ++i) refit(coefficients, i, sums[i]);
    }
    return coefficients;
}

void encodeDspFrames(std::span<const std::int16_t> samples, DspDecoder& decoder, ByteWriter& out) {
    for (std::size_t start = 0; start < samples.size(); start += kDspFrameSamples) {
        const Attempt frame = encodeFrame(frameAt(samples, start), decoder);
        decoder = frame.after;
        out.u8(static_cast<std::uint8_t>(frame.header));
        for (int i = 0; i < kDspFrameSamples; i += 2) {
            out.u8(static_cast<std::uint8_t>((frame.nibbles[i] & 15) << 4 | (frame.nibbles[i + 1] & 15)));
        }
    }
}
