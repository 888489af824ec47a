// Folds front and rear into two channels, so that a matrix decoder can part them again and plain stereo loses nothing.
//
// The rear goes in a quarter of a cycle ahead on the left and behind on the right. Two chains of all-pass filters,
// 90 degrees apart over all that can be heard, supply the shift.
#pragma once

#include <array>

#include "platform/console/sound/mixer.h"

class SurroundEncoder {
public:
    Stereo encode(Stereo front, Stereo rear) {
        const Stereo out{delayed_.left + rearLeft_.filter(kRear, rear.left),
                         delayed_.right - rearRight_.filter(kRear, rear.right)};
        delayed_ = {frontLeft_.filter(kFront, front.left), frontRight_.filter(kFront, front.right)};
        return out;
    }

private:
    static constexpr int kSections = 4;
    using Weights = std::array<float, kSections>;
    static constexpr Weights kFront{0.4794009f, 0.8762185f, 0.9765976f, 0.9974993f};
    static constexpr Weights kRear{0.1617585f, 0.7330289f, 0.9453497f, 0.9905992f};

    class AllPassChain {
    public:
        float filter(const Weights& weights, float sample) {
            sample += 1e-10f;  // keeps silence from decaying into slow denormals
            float* past = past_[odd_ = !odd_];
            for (int i = 0; i < kSections; ++i) {
                const float out = weights[i] * (sample + past[i + 1]) - past[i];
                past[i] = sample;
                sample = out;
            }
            return past[kSections] = sample;
        }

    private:
        float past_[2][kSections + 1]{};  // each section looks two samples back
        bool odd_ = false;
    };

    AllPassChain frontLeft_, frontRight_, rearLeft_, rearRight_;
    Stereo delayed_;
};
