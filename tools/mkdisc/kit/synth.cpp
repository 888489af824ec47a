/*
 * Makes sound effects by calculation, as lists of float samples at kSoundRate. generate() asks a
 * small function for one sample after another, and that function draws on oscillators, noise and
 * filters which keep their state between calls. The shaping methods return a changed copy, so they
 * can be chained, while add() mixes into the sound it is called on. Noise is seeded from the
 * arguments, so the same call gives the same sound. pcm() comes last and turns the result into
 * 16-bit samples at the wanted rate.
 */
#include "mkdisc/kit/synth.h"

#include <algorithm>
#include <array>

#include "mkdisc/kit/maths.h"

namespace kit {
namespace {

constexpr int kTableSize = 2048;
constexpr float kClickGuard = 0.003f;  // seconds over which a sudden start is eased

using Table = std::array<float, kTableSize>;

Table tableOf(std::initializer_list<float> harmonics) {
    Table table{};
    for (int i = 0; i < kTableSize; ++i) {
        int n = 0;
        for (const float weight : harmonics) table[i] += weight * sine(360.0f * float(i * ++n) / kTableSize);
    }
    return table;
}

// The tables are built on the first call and must stand in the order of Wave's values.
const Table& tableOf(Wave wave) {
    static const std::array tables{tableOf({1}), tableOf({0.85f, 0.22f, 0.1f, 0.03f}),
                                   tableOf({0.85f, 0, 0.28f, 0, 0.13f, 0, 0.05f}),
                                   tableOf({0.55f, 0.3f, 0.2f, 0.15f, 0.11f, 0.08f, 0.06f, 0.04f, 0.03f, 0.02f})};
    return tables[int(wave)];
}

class Oscillator {
public:
    explicit Oscillator(Wave wave) : table_(tableOf(wave)) {}

    float next(float hertz) {
        // A full turn is 2^32, so overflow wraps the phase without any test. The top 11 bits pick
        // one of the 2048 entries, which ties the shift by 21 to kTableSize: a phase of 2^31 reads
        // entry 1024, half way.
        phase_ += std::uint32_t(std::int64_t(hertz * (4294967296.0f / kSoundRate)));
        return table_[phase_ >> 21];
    }

private:
    const Table& table_;
    std::uint32_t phase_ = 0;
};

class Hiss {
public:
    explicit Hiss(float seed) : state_(std::uint32_t(seed * 977)) {}

    float next() {
        state_ = state_ * 1664525 + 1013904223;
        return float(std::int32_t(state_)) / 2147483648.0f;
    }

private:
    std::uint32_t state_;
};

// A state-variable band-pass filter. It is stable up to about a sixth of the rate.
class Band {
public:
    float next(float input, float hertz, float sharpness) {
        const float step = std::min(1.05f, hertz * (2 * kPi / kSoundRate));
        // The new low_ goes into band_ in the same step, so these two lines must keep their order.
        // Dividing by the sharpness keeps the level at the centre about the same however narrow
        // the band.
        low_ += step * band_;
        band_ += step * (input - low_ - band_ / sharpness);
        return band_ / sharpness;
    }

private:
    float low_ = 0;
    float band_ = 0;
};

int countOf(float seconds) { return int(seconds * kSoundRate); }

// `sample` is called with the time from 0 to 1.
template <class Sample>
Sound generate(float seconds, Sample sample) {
    Sound sound{std::vector<float>(countOf(seconds))};
    const float step = 1 / float(sound.samples.size());
    // Samples are made strictly in order, once each, because the callers' functions carry state
    // from one to the next.
    for (int i = 0; i < int(sound.samples.size()); ++i) sound.samples[i] = sample(float(i) * step);
    return sound;
}

template <class Gain>
Sound shaped(Sound sound, Gain gain) {
    const float step = 1 / float(sound.samples.size());
    for (int i = 0; i < int(sound.samples.size()); ++i) sound.samples[i] *= gain(float(i) * step);
    return sound;
}

}  // namespace

void Sound::add(const Sound& other, float start, float gain) {
    const size_t first = countOf(start), count = other.samples.size();
    samples.resize(std::max(samples.size(), first + count));
    for (size_t i = 0; i < count; ++i) samples[first + i] += other.samples[i] * gain;
}

Sound operator+(Sound a, const Sound& b) {
    a.add(b, 0);
    return a;
}

Sound Sound::times(float gain) const {
    return shaped(*this, [=](float) { return gain; });
}

Sound Sound::after(float delay) const {
    Sound late;
    late.add(*this, delay);
    return late;
}

Sound Sound::repeated(int count, float step, float fade) const {
    Sound all;
    for (int i = 0; i < count; ++i) all.add(*this, step * float(i), std::pow(fade, float(i)));
    return all;
}

Sound Sound::struck() const {
    const float onset = seconds() / kClickGuard;
    // t * onset is the time in units of the guard. A sound of 0.3 s has an onset of 100 and
    // reaches full level at t = 0.01; half way through, the cube leaves an eighth.
    return shaped(*this, [=](float t) { return std::min(1.0f, t * onset) * (1 - t) * (1 - t) * (1 - t); });
}

Sound Sound::swelling(float peak) const {
    return shaped(*this, [=](float t) { return t < peak ? ramp(0, peak, t) : ramp(1, peak, t); });
}

Sound Sound::throbbing(float hertz, float depth) const {
    Oscillator beat(Wave::Sine);
    return shaped(*this, [&](float) { return 1 - depth * (0.5f + 0.5f * beat.next(hertz)); });
}

// A sixth is lost to the blend: 1.2 s make a loop of one second, in which whole numbers of hertz stay in phase.
Sound Sound::looped() const {
    const size_t overlap = (samples.size() + 3) / 6, length = samples.size() - overlap;
    Sound loop{{samples.begin(), samples.begin() + long(length)}, true};
    // The loop opens with the sample that followed its last one, so there is no jump where it
    // starts again, and then blends into its own beginning.
    for (size_t i = 0; i < overlap; ++i)
        loop.samples[i] = mix(samples[length + i], samples[i], float(i) / float(overlap));
    return loop;
}

Sound Sound::normalised(float peak) const {
    // Starting above zero keeps silence from causing a division by zero.
    float loudest = 1e-6f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return times(peak / loudest);
}

std::vector<std::int16_t> Sound::pcm(int rate) const {
    std::vector<std::int16_t> result(samples.size() * rate / kSoundRate);
    const double step = double(kSoundRate) / rate;
    for (size_t i = 0; i < result.size(); ++i) {
        const double position = double(i) * step;
        // The last sample has no successor: a loop blends into its first sample, other sounds hold
        // the last.
        const size_t before = size_t(position), next = before + 1 < samples.size() ? before + 1 : loops ? 0 : before;
        result[i] = std::int16_t(
            32767 * std::clamp(mix(samples[before], samples[next], float(position - double(before))), -1.0f, 1.0f));
    }
    return result;
}

std::vector<std::int16_t> bothChannels(const std::vector<std::int16_t>& mono) {
    std::vector<std::int16_t> pairs(2 * mono.size());
    for (size_t i = 0; i < mono.size(); ++i) pairs[2 * i] = pairs[2 * i + 1] = mono[i];
    return pairs;
}

// Twelve notes to the octave, with note 69 at 440 Hz, so 81 gives 880.
float pitchOf(float note) { return 440 * std::exp2((note - 69) / 12); }

Sound tone(Wave wave, float from, float to, float seconds, float waver, float waverHertz) {
    Oscillator main(wave), wobble(Wave::Sine);
    // The pitch moves by equal ratios, so a glide from 200 to 800 passes 400 half way. Both ends
    // must be above zero.
    const double glide = std::pow(double(to) / from, 1.0 / countOf(seconds));
    double pitch = from;
    return generate(seconds,
                    [&](float) { return main.next(float(pitch *= glide) * (1 + waver * wobble.next(waverHertz))); });
}

Sound rush(float from, float to, float seconds, float sharpness) {
    Hiss hiss(from + seconds);
    Band band;
    return generate(seconds, [&](float t) { return band.next(hiss.next(), mix(from, to, t), sharpness); })
        .normalised(1);
}

Sound crackle(float pitch, float perSecond, float seconds) {
    Hiss hiss(pitch + perSecond);
    Band band;
    float ringing = pitch, burst = 0;
    const auto sample = [&](float) {
        // The noise is spread evenly over -1 to 1, so this holds for perSecond samples in each
        // second on average. Each hit picks a new pitch and loudness.
        if (std::abs(hiss.next()) < perSecond / kSoundRate) {
            ringing = pitch * (1 + 0.45f * hiss.next());
            burst = 0.65f + 0.35f * hiss.next();
        }
        burst = std::max(burst * 0.988f, 1e-4f);
        return band.next(burst * hiss.next(), ringing, 5);
    };
    return generate(seconds, sample).normalised(1);
}

Sound bell(float pitch, float seconds) {
    const auto partial = [&](float ratio, float share) {
        return tone(Wave::Sine, pitch * ratio, pitch * ratio, seconds * share).struck();
    };
    Sound sound = partial(1, 1);
    sound.add(partial(2, 0.55f), 0, 0.3f);
    // From 2500 Hz up this partial would lie at 10500 Hz or more.
    if (pitch < 2500) sound.add(partial(4.2f, 0.18f), 0, 0.16f);
    return sound;
}

Sound chime(const std::vector<int>& notes, float step, float ring) {
    Sound sound;
    for (size_t i = 0; i < notes.size(); ++i) sound.add(bell(pitchOf(float(notes[i])), ring), step * float(i));
    return sound.normalised(0.5f);
}

Sound voice(float from, float to, float seconds, float vowel, float rasp) {
    // The two resonances that shape the vowel. A vowel of 0 gives 330 and 780 Hz, 0.5 gives 760
    // and 1135, and 1 gives 330 and 2200.
    const float low = 330 + 430 * sine(vowel * 180), high = mix(780, 2200, vowel * vowel);
    Oscillator cords(Wave::Reed), wobble(Wave::Sine);
    Hiss breath(from);
    Band throat, mouth;
    const auto sample = [&](float t) {
        const float source =
            cords.next(mix(from, to, t) * (1 + 0.015f * wobble.next(6))) * (1 + 3 * rasp * breath.next());
        return 0.2f * source + throat.next(source, low, 4) + 0.8f * mouth.next(source, high, 5);
    };
    return generate(seconds, sample).normalised(1);
}

}  // namespace kit
