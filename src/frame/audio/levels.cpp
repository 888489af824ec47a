// How loud a sound is and where it comes from.
#include <algorithm>
#include <optional>

#include "frame/audio/channels.h"
#include "frame/maths.h"
#include "frame/scene.h"
#include "platform/console/voices.h"
#include "platform/engine/camera.h"

namespace {

constexpr float kLevelRange = 16384.0f;
constexpr float kQuietestInput = -700.0f;  // in tenths of a decibel

int toLevel(float level) { return clampTo(toInt(level), 0, kFullLevel); }

// 0 when only `low` sounds, 127 when only `high` does: left against right, or rear against front.
int balance(int low, int high) {
    // Also catches two zeros, so the larger level that is divided by below is never zero. Neither
    // level may be negative.
    if (low == high) return kMIXCentre;
    // Levels of 50 and 100 give 127 less half of kMIXCentre; 100 and 50 give half of kMIXCentre.
    return low < high ? 127 - low * kMIXCentre / high : high * kMIXCentre / low;
}

void applyRearLevel(int frontChannel, int rear) {
    if (!fxVoices[frontChannel]) return;
    // Uses the front levels stored last, so the front channel has to be refreshed before the rear
    // one. Front levels of 8000 and 4000 count as 6000, and a rear level of 6000 then lies in the
    // centre.
    const int front = (fxVolumeLeft[frontChannel] + fxVolumeRight[frontChannel]) / 2;
    MIXSetSPan(fxVoices[frontChannel], balance(rear, front));
}

// The two levels decide only the pan. The loudness is fxInput, which equal levels overwrite and others leave alone.
void applyLevels(int channel, int left, int right, std::optional<int> pitch) {
    if (!isChannel(channel)) return;
    left = std::max(left, 0);
    right = std::max(right, 0);
    if (left == right) {
        fxVolumeLeft[channel] = fxVolumeRight[channel] = left;
        fxInput[channel] = static_cast<float>(left) / kLevelRange;
    }

    if (isRearChannel(channel)) {
        applyRearLevel(channel - 1, left);
    } else if (AXVoice* voice = fxVoices[channel]) {
        // The fourth power bends the curve: an input of 1 gives 0 dB, 0.5 about -4.4 dB and 0 the
        // full -70 dB.
        MIXSetInput(voice, toInt(kQuietestInput * square(square(fxInput[channel] - 1.0f))));
        MIXSetPan(voice, balance(left, right));
        // kUnitPitch plays at kUnitPitchRate, and twice that pitch at twice the rate. Without a
        // pitch the voice keeps the ratio it has.
        if (pitch)
            AXSetVoiceSrcRatio(voice, kUnitPitchRate * static_cast<float>(*pitch) / (kUnitPitch * kAXSampleRate));
        fxVolumeLeft[channel] = left;
        fxVolumeRight[channel] = right;
    }
}

void applyFlat(int channel, float volume) {
    const int level = toLevel(kFullLevel * volume * SOUND_VOLUME);
    // Two equal levels centre the sound and also set its loudness.
    SetVolume(channel, level, level);
}

// The attenuation sets the loudness. The other three already contain it and serve to place the
// sound between the speakers. The defaults are those of a sound right at the listener.
struct Gains {
    float attenuation = 1.0f;
    float left = 1.0f;
    float right = 1.0f;
    float rear = 1.0f;
};

Gains gainsAt(const RwV3d& position, float fadeOff, const RwMatrix& listener) {
    const RwV3d offset = position - listener.pos;
    const float distance = RwV3dLength(offset);
    // Avoids dividing by a zero distance, and catches one that is not a number.
    if (!(distance > 0.0f)) return {};

    const float attenuation = std::min(1.0f, fadeOff / distance);
    if (!SOUND_STEREO) {
        const float gain = clampTo(attenuation, 0.0f, 1.0f);
        return {attenuation, gain, gain, gain};
    }

    const RwV3d direction = offset / distance;
    const auto toward = [&](const RwV3d& speaker) {
        // Maps the cosine of the angle to the speaker from -1..1 to 0..1: straight at it gives 1,
        // at right angles 0.5, directly away 0.
        return clampTo(0.5f * (1.0f + dot(direction, unit(speaker))), 0.0f, 1.0f) * attenuation;
    };
    const RwV3d ahead = listener.at;
    const RwV3d left = listener.right;  // a camera's "right" points to the left of the screen
    // The speakers stand on the diagonals. Before attenuation, a sound dead ahead gives about 0.85
    // left and right and 0.15 rear; one directly to the left gives 0.85, 0.15 and 0.5.
    return {attenuation, toward(ahead + left), toward(ahead - left),
            0.5f * (toward(left - ahead) + toward(-ahead - left))};
}

void placeSound(int channel, const RwV3d& position, std::optional<int> pitch) {
    if (!isChannelBusy(channel) || !Scene.camera) return;
    const Gains gains = gainsAt(position, fxFadeOff[channel], Scene.camera->frame->matrix);
    const float volume = SOUND_VOLUME * fxVolumes[channel];
    const auto levelOf = [&](float gain) { return toLevel(kFullLevel * volume * gain); };

    // Has to be set before applyLevels, which reads it for the mixer input and replaces it if both
    // levels are equal.
    fxInput[channel] = gains.attenuation * volume;
    applyLevels(channel, levelOf(gains.left), levelOf(gains.right), pitch);
    if (fxPaired[channel]) {
        const int rear = levelOf(gains.rear);
        // The second level is only a filler that can never equal the first, as their sum is odd.
        // Equal levels would overwrite the rear channel's fxInput.
        applyLevels(channel + 1, rear, INT16_MAX - rear, pitch);
    }
}

}  // namespace

void SetVolume(int channel, int left, int right) { applyLevels(channel, left, right, std::nullopt); }

void SetVolumePitch(int channel, int left, int right, int pitch) { applyLevels(channel, left, right, pitch); }

void updateSound(int channel) {
    if (isChannelBusy(channel)) applyFlat(channel, fxVolumes[channel]);
}

// The stored volume includes SOUND_VOLUME, so later refreshes of other kinds apply it a second time.
void updateSoundVol(int channel, float volume) {
    if (!isChannelBusy(channel)) return;
    fxVolumes[channel] = volume * SOUND_VOLUME;
    // Passes the volume as given, not the stored one, so that SOUND_VOLUME counts once here.
    applyFlat(channel, volume);
}

void update3dSound(int channel, const RwV3d& position) { placeSound(channel, position, std::nullopt); }

void updateSoundPitch(int channel, const RwV3d& position, int pitch) { placeSound(channel, position, pitch); }

void updateSoundPitch2(int channel, const RwV3d& position, int pitch, float volumeFactor) {
    // The factor reaches placeSound through the global: 0.5 with a factor of 0.5 plays at 0.25.
    // The object needs its name, since a temporary would end before the call below.
    const ScopedSoundVolume scaled(SOUND_VOLUME * volumeFactor);
    updateSoundPitch(channel, position, pitch);
}
