// Sounds and pictures to feed the encoders with, and ways to listen to what comes out.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "mkdisc/encode/movie_file.h"
#include "platform/console/video.h"
#include "platform/console/windowless.h"

using Samples = std::vector<std::int16_t>;

inline Samples tone(double hertz, int rate, int count, double amplitude = 16000) {
    Samples samples;
    for (int i = 0; i < count; ++i) {
        samples.push_back(std::lround(amplitude * std::sin(2 * std::numbers::pi * hertz * i / rate)));
    }
    return samples;
}

// 440 Hz on the left, and 1000 Hz at half the level on the right.
inline Samples twoTones(int rate, int pairs) {
    const Samples left = tone(440, rate, pairs), right = tone(1000, rate, pairs, 8000);
    Samples samples;
    for (int i = 0; i < pairs; ++i) samples.insert(samples.end(), {left[i], right[i]});
    return samples;
}

// Red grows to the right, green downward and blue with time.
inline Bytes testMovie(int width, int height, int frames, bool withSound) {
    MovieEncoder encoder(width, height, 95);
    for (int frame = 0; frame < frames; ++frame) {
        Bytes pixels;
        for (int i = 0; i < width * height; ++i) {
            for (const int value : {i % width * 255 / width, i / width * 255 / height, frame * 8})
                pixels.push_back(value);
        }
        encoder.addFrame(pixels);
    }
    return encoder.finish(withSound ? twoTones(kMovieSampleRate, frames * 540) : Samples{});
}

struct Recording {
    Samples left;
    Samples right;

    void addLastFrame() {
        const auto sound = consoleLastSound();
        for (std::size_t i = 0; i < sound.size(); ++i) (i % 2 ? right : left).push_back(sound[i]);
    }
};

inline Recording listen(int frames) {
    Recording recording;
    while (frames-- > 0) {
        VIWaitForRetrace();
        recording.addLastFrame();
    }
    return recording;
}

// Of the sine that has the same power.
inline double amplitude(const Samples& samples) {
    double power = 0;
    for (const double sample : samples) power += sample * sample;
    return std::sqrt(2 * power / samples.size());
}

inline double frequency(const Samples& samples) {
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return double(rises) * kConsoleSampleRate / samples.size();
}

// A click shows as a step that is too large for the tone.
inline int largestStep(const Samples& samples) {
    int largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}
