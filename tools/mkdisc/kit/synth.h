// Synthesisers. Sounds are values: + mixes them, and every method returns a changed copy.
// Times are seconds, pitches hertz, and notes semitones with 60 as middle C.
#pragma once

#include <cstdint>
#include <vector>

namespace kit {

inline constexpr int kSoundRate = 24000;

struct Sound {
    std::vector<float> samples;
    bool loops = false;

    float seconds() const { return float(samples.size()) / kSoundRate; }
    void add(const Sound& other, float start, float gain = 1);

    Sound times(float gain) const;
    Sound after(float delay) const;
    Sound repeated(int count, float step, float fade = 1) const;
    Sound struck() const;                     // at once, then dying away
    Sound swelling(float peak = 0.4f) const;  // rising to that share of its length, then falling
    Sound throbbing(float hertz, float depth = 0.6f) const;
    Sound looped() const;  // its end blended into its start
    Sound normalised(float peak) const;

    std::vector<std::int16_t> pcm(int rate = kSoundRate) const;
};

Sound operator+(Sound a, const Sound& b);

std::vector<std::int16_t> bothChannels(const std::vector<std::int16_t>& mono);

enum class Wave { Sine, Soft, Hollow, Reed };

float pitchOf(float note);

// A steady tone that glides between two pitches, wavering by a share of its pitch.
Sound tone(Wave wave, float from, float to, float seconds, float waver = 0, float waverHertz = 6);

// Noise through a band that glides between two pitches. A sharpness of 1 is a rush, 10 a whistle.
Sound rush(float from, float to, float seconds, float sharpness = 1);

// Sparse clicks that ring near a pitch: fire, rain, gravel, applause.
Sound crackle(float pitch, float perSecond, float seconds);

Sound bell(float pitch, float seconds);
Sound chime(const std::vector<int>& notes, float step, float ring);

// A voice holding a vowel, which runs from 0 ("oo") through 0.5 ("ah") to 1 ("ee").
Sound voice(float from, float to, float seconds, float vowel, float rasp = 0);

}  // namespace kit
