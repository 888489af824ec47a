/*
 * Keeps a fixed table of voices and mixes the running ones once a frame. The AX calls claim a
 * voice and set its sample, rate and state; the MIX calls set its level and place. mixVoices()
 * draws each voice's samples through its reader and resampler, applies the gains and sums them
 * into front and rear buses, which the surround encoder folds into two channels when that mode is
 * on.
 */
#include "platform/console/voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

#include "platform/console/sound/mixer.h"
#include "platform/console/sound/resampler.h"
#include "platform/console/sound/sample_reader.h"
#include "platform/console/sound/surround.h"

namespace {

struct Gains {
    Stereo front;
    Stereo rear;
};

}  // namespace

struct AXVoice {
    bool acquired = false;
    int priority = 0;
    // Rises with every voice acquired, so the smaller of two is the older.
    std::uint64_t serial = 0;
    AXDropCallback onDrop = nullptr;
    std::uint32_t userWord = 0;

    // What the caller asked for. AXGetVoiceState() also looks at whether the sample has finished.
    bool running = false;
    SampleReader reader;
    Resampler resampler;
    std::uint32_t ratio = Resampler::kUnitRatio;

    // The setters change `wanted`, but the mixer reads `applied`, so changes wait for
    // MIXUpdateSettings() and take effect together.
    MIXSettings wanted;
    MIXSettings applied;
    std::optional<Gains> lastGains;  // none until it has been heard
};

namespace {

constexpr float kHighestRatio = 16;
constexpr int kFullTravel = 127;  // of pan and span
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

std::array<AXVoice, kAXMaxVoices> voices;
std::uint64_t voicesAcquired = 0;
AXMode outputMode = AXMode::Stereo;
AXFrameCallback frameCallback = nullptr;
SurroundEncoder surround;

// Pan and span move the sound along quarter circles, so that its power stays the same wherever it is.
Gains gainsFor(const MIXSettings& settings) {
    // Levels are tenths of a decibel, capped at +6 dB: 60 gives a gain of about 2, 0 gives 1 and
    // -60 about 0.5.
    const int level = std::min(settings.input + settings.fader, 60);
    if (level <= kMIXOff) return {};
    const float gain = std::pow(10.0f, static_cast<float>(level) / 200);

    // Pan 0 and 1 are both hard left, which puts 64 exactly in the middle: 63 / 126 is half the
    // turn, or about 0.707 on each side.
    const float side = static_cast<float>(std::max(settings.pan - 1, 0)) / (kFullTravel - 1);
    const Stereo both{gain * std::cos(side * kQuarterTurn), gain * std::sin(side * kQuarterTurn)};
    if (outputMode != AXMode::Surround || OSGetSoundMode() == kSoundModeMono) return {both, {}};

    // Cubed, so that speech, which has the centre span, stays solid on two speakers.
    const float depth = static_cast<float>(kFullTravel - settings.span) / kFullTravel;
    // Span 127 is all front and 0 all rear. Halfway, at 64, the cube leaves only about 0.19 for
    // the rear against 0.98 in front.
    const float front = std::cos(depth * depth * depth * kQuarterTurn);
    const float rear = std::sin(depth * depth * depth * kQuarterTurn);
    return {{both.left * front, both.right * front}, {both.left * rear, both.right * rear}};
}

// The gain glides over the frame: a step would click.
void addToBus(SoundBus& bus, const std::array<float, kPairsPerFrame>& samples, Stereo from, Stereo to) {
    if (from.left + from.right + to.left + to.right == 0) return;
    const Stereo slope{(to.left - from.left) / kPairsPerFrame, (to.right - from.right) / kPairsPerFrame};
    for (int i = 0; i < kPairsPerFrame; ++i) {
        // The last sample stops one step short of `to`, which is where the next frame begins.
        bus[i].left += samples[i] * (from.left + slope.left * static_cast<float>(i));
        bus[i].right += samples[i] * (from.right + slope.right * static_cast<float>(i));
    }
}

void mixVoice(AXVoice& voice, SoundBus& front, SoundBus& rear) {
    const auto memory = audioMemory();
    std::array<float, kPairsPerFrame> samples;
    // Samples are drawn even when the gains are zero, so a muted voice keeps its place and ends on
    // time. Once the reader finishes, it supplies zeros for the rest of the frame.
    for (float& sample : samples) sample = voice.resampler.next(voice.ratio, [&] { return voice.reader.next(memory); });

    const Gains to = gainsFor(voice.applied);
    // A voice heard for the first time starts at its own gain, so its attack is not faded in.
    const Gains from = voice.lastGains.value_or(to);
    voice.lastGains = to;
    addToBus(front, samples, from.front, to.front);
    addToBus(rear, samples, from.rear, to.rear);
}

}  // namespace

void mixVoices(SoundBus& bus) {
    // Runs before any mixing, so what the callback changes is heard in this same frame.
    if (frameCallback) frameCallback();
    SoundBus front{}, rear{};
    for (AXVoice& voice : voices) {
        if (AXGetVoiceState(&voice) == AXVoiceState::Run) mixVoice(voice, front, rear);
    }
    for (int i = 0; i < kPairsPerFrame; ++i) {
        // The encoder's filters remember earlier samples, so it must see each summed pair once and
        // in order, not each voice.
        const Stereo pair = outputMode == AXMode::Surround ? surround.encode(front[i], rear[i]) : front[i];
        bus[i].left += pair.left;
        bus[i].right += pair.right;
    }
}

void AXInit() {
    // Every voice is taken back without a call to its drop callback.
    voices = {};
    outputMode = AXMode::Stereo;
    frameCallback = nullptr;
}

void AXSetMode(AXMode mode) {
    // A change of mode drops the filters' memory of old sound; setting the same mode again leaves
    // it undisturbed.
    if (mode != outputMode) surround = {};
    outputMode = mode;
}

void AXRegisterCallback(AXFrameCallback callback) { frameCallback = callback; }

AXVoice* AXAcquireVoice(int priority, AXDropCallback onDrop, std::uint32_t userWord) {
    // Free voices sort first, then the lowest priority, then the oldest.
    AXVoice& voice = *std::ranges::min_element(
        voices, {}, [](const AXVoice& other) { return std::tuple(other.acquired, other.priority, other.serial); });
    // An equal priority is not enough to take over: a request at 5 displaces a voice at 4, but not
    // one at 5.
    if (voice.acquired && voice.priority >= priority) return nullptr;
    // The owner hears of it while the voice still holds its settings. Afterwards the same pointer
    // belongs to the new owner.
    if (voice.onDrop) voice.onDrop(voice.userWord);
    // Everything not named returns to its default, so the voice stays silent until it has both an
    // address and the Run state.
    voice = {
        .acquired = true, .priority = priority, .serial = ++voicesAcquired, .onDrop = onDrop, .userWord = userWord};
    return &voice;
}

void AXFreeVoice(AXVoice* voice) { *voice = {}; }

void AXSetVoiceState(AXVoice* voice, AXVoiceState state) { voice->running = state == AXVoiceState::Run; }

AXVoiceState AXGetVoiceState(const AXVoice* voice) {
    return voice->running && !voice->reader.finished ? AXVoiceState::Run : AXVoiceState::Stop;
}

void AXSetVoiceAddr(AXVoice* voice, const AXVoiceAddress& address) {
    voice->reader.address = address;
    voice->reader.finished = false;
}

void AXSetVoiceAdpcm(AXVoice* voice, const AXAdpcm& adpcm) {
    voice->reader.decoder.coefficients = adpcm.coefficients;
    // The starting header matters when the address lies inside a frame, as the reader meets the
    // next header only at the following frame.
    voice->reader.enter(adpcm.start);
}

void AXSetVoiceAdpcmLoop(AXVoice* voice, const AXAdpcmContext& context) { voice->reader.loopContext = context; }

void AXSetVoiceSrc(AXVoice* voice, std::uint32_t ratio) {
    // The cap bounds the work: at 16 a single output sample fetches at most 11 from the source.
    voice->ratio = std::min(ratio, static_cast<std::uint32_t>(kHighestRatio * Resampler::kUnitRatio));
    // Forgets the last samples of the previous sound. AXSetVoiceSrcRatio() keeps them, so the
    // pitch can change while a voice plays.
    voice->resampler = {};
}

void AXSetVoiceSrcRatio(AXVoice* voice, float ratio) {
    // Zero, a negative number or NaN gives 0, which holds the voice at its present spot.
    voice->ratio = ratio > 0 ? static_cast<std::uint32_t>(std::min(ratio, kHighestRatio) * Resampler::kUnitRatio) : 0;
}

void MIXInit() {
    for (AXVoice& voice : voices) MIXReleaseChannel(&voice);
}

void MIXInitChannel(AXVoice* voice, int /*mode*/, int input, int /*auxA*/, int /*auxB*/, int pan, int span, int fader) {
    voice->wanted.fader = fader;
    MIXSetInput(voice, input);
    MIXSetPan(voice, pan);
    MIXSetSPan(voice, span);
    // A new channel skips the wait for MIXUpdateSettings(), and clearing `lastGains` keeps it from
    // gliding out of the previous sound's level.
    voice->applied = voice->wanted;
    voice->lastGains.reset();
}

void MIXReleaseChannel(AXVoice* voice) { voice->wanted = voice->applied = {}; }

void MIXSetInput(AXVoice* voice, int input) { voice->wanted.input = input; }
void MIXSetPan(AXVoice* voice, int pan) { voice->wanted.pan = std::clamp(pan, 0, kFullTravel); }
void MIXSetSPan(AXVoice* voice, int span) { voice->wanted.span = std::clamp(span, 0, kFullTravel); }

void MIXUpdateSettings() {
    for (AXVoice& voice : voices) voice.applied = voice.wanted;
}

// These are the settings last asked for, which may not be audible yet.
MIXSettings MIXGetSettings(const AXVoice* voice) { return voice->wanted; }
