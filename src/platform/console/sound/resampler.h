// Turns a stream of samples into one at the output's rate, along a cubic through the last four.
#pragma once

#include <array>
#include <cstdint>

class Resampler {
public:
    static constexpr std::uint32_t kUnitRatio = 0x10000;

    // The next output sample. `ratio` is the source's rate over 32000 Hz, in 16.16; `fetch` gives its next sample.
    template <typename Fetch>
    float next(std::uint32_t ratio, Fetch&& fetch) {
        for (phase_ += 2 * ratio; phase_ >= kPhaseUnit; phase_ -= kPhaseUnit) {
            last_ = {last_[1], last_[2], last_[3], static_cast<float>(fetch())};
        }
        const auto [a, b, c, d] = last_;
        const float t = static_cast<float>(phase_) / kPhaseUnit;
        return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    }

private:
    // Three output samples go by for every two at 32000 Hz. Counting in thirds keeps the pitch exact.
    static constexpr std::uint32_t kPhaseUnit = 3 * kUnitRatio;

    std::array<float, 4> last_{};
    std::uint32_t phase_ = 0;
};
