// Starting, halting and freeing sounds.
#include "frame/audio/channels.h"

#include <algorithm>

#include "frame/audio/sample_memory.h"
#include "frame/maths.h"
#include "platform/console/audio_interface.h"
#include "platform/console/audio_memory.h"
#include "platform/console/os.h"
#include "platform/console/voices.h"

namespace {

constexpr int kVoicePriority = 15;
constexpr int kStartingInput = -700;       // -70 dB: all but silent until the first refresh
constexpr std::uint32_t kFirstSample = 2;  // in nibbles: a frame begins with a header byte

std::array<std::uint32_t, 2> audioMemoryStack{};
// InitSound sets the area once, and destroyAllSounds hands the same area to AM2Init again to empty
// it.
std::uint32_t sampleAreaBase = 0;
std::uint32_t sampleAreaSize = 0;

constexpr std::uint32_t nibbleAddress(std::uint32_t byteAddress) { return byteAddress * 2; }

AXVoiceAddress addressesOf(const SoundSample& sample) {
    const std::uint32_t start = nibbleAddress(sample.audioAddress);
    // Voice addresses count nibbles, two to a byte. A sample at byte 0x1000 starts at nibble
    // 0x2000 and plays from 0x2002, past the header byte of its first frame.
    if (sample.loops()) return {true, start + sample.loopStart, start + sample.loopEnd, start + kFirstSample};
    // A sample that does not loop gets the zero buffer as its loop address, so whatever follows
    // its end is silence.
    return {false, nibbleAddress(AM2GetZeroBuffer()) + kFirstSample, start + sample.endOffset, start + kFirstSample};
}

void programVoice(AXVoice* voice, const SoundSample& sample) {
    const SampleCoding& coding = sample.adpcm;
    // Keeps the audio interrupt from finding the voice half programmed. The earlier state is put
    // back, so a caller may already have interrupts off.
    const bool interrupts = OSDisableInterrupts();
    AXSetVoiceAddr(voice, addressesOf(sample));
    AXSetVoiceAdpcm(voice,
                    {coding.coefficients, coding.gain, {coding.predictorScale, coding.history1, coding.history2}});
    // A 16.16 fixed-point ratio: a sample at kAXSampleRate gives 65536, one at half that rate
    // 32768. The product needs 64 bits, as it passes an int from a rate of 32768 on.
    AXSetVoiceSrc(voice, static_cast<std::uint32_t>(std::int64_t{65536} * sample.rate / kAXSampleRate));
    if (sample.loops())
        AXSetVoiceAdpcmLoop(voice, {coding.loopPredictorScale, coding.loopHistory1, coding.loopHistory2});
    OSRestoreInterrupts(interrupts);
}

// The voice now belongs to the library again, so only the pointer goes, and vacate will not free
// it a second time. fxChannels still holds the sound until the channel is destroyed.
void onVoiceDropped(std::uint32_t channel) { fxVoices[channel] = nullptr; }

// Without a voice the channel is busy all the same, and silent.
void startVoice(int channel, const SoundSample& sample) {
    AXVoice* voice = fxVoices[channel] = AXAcquireVoice(kVoicePriority, onVoiceDropped, channel);
    if (!voice) return;
    MIXInitChannel(voice, kMIXModeNormal, kStartingInput, kMIXOff, kMIXOff, kMIXCentre, kMIXCentre, 0);
    programVoice(voice, sample);
    // Comes last, when the mixer channel, addresses and decoder state are in place.
    AXSetVoiceState(voice, AXVoiceState::Run);
}

void setVoiceState(int channel, AXVoiceState state) {
    if (isChannel(channel) && fxVoices[channel]) AXSetVoiceState(fxVoices[channel], state);
}

void occupy(int channel, const SoundSample& sample, float volume, float fadeOff) {
    fxChannels[channel] = &sample;
    fxVolumes[channel] = clampTo(volume, 0.0f, 1.0f);
    // A fadeOff of 20 is stored as 10: full level up to a distance of 10, and half at 20.
    fxFadeOff[channel] = 0.5f * fadeOff;
}

// Also works on a channel that is free or has lost its voice, which destroyAllSounds relies on.
// The mixer lets go of the voice before it is freed.
void vacate(int channel) {
    fxChannels[channel] = nullptr;
    fxVolumes[channel] = 0.0f;
    fxFadeOff[channel] = 0.0f;
    fxPaired[channel] = false;
    if (AXVoice* voice = fxVoices[channel]) {
        AXSetVoiceState(voice, AXVoiceState::Stop);
        MIXReleaseChannel(voice);
        AXFreeVoice(voice);
        fxVoices[channel] = nullptr;
    }
}

void unload(std::span<SoundSample> bank) {
    // Address 0 marks a sample as not loaded, and create3dSound refuses it.
    for (SoundSample& sample : bank) sample.audioAddress = 0;
}

}  // namespace

void InitSound() {
    ARInit(audioMemoryStack);
    ARQInit();
    AIInit();
    AXInit();
    MIXInit();
    AXRegisterCallback(MIXUpdateSettings);
    if (OSGetSoundMode() == kSoundModeMono) SOUND_STEREO = SOUND_SURROUND = false;
    AXSetMode(AXMode::Stereo);

    // One allocation takes all the audio memory above the base, and AM2 then divides it among the
    // samples.
    sampleAreaSize = ARGetSize() - ARGetBaseAddress();
    sampleAreaBase = ARAlloc(sampleAreaSize);
    AM2Init(sampleAreaBase, sampleAreaSize);
}

int create3dSound(const SoundSample& sample, float volume, float fadeOff) {
    if (sample.audioAddress == 0) return kNoChannel;
    // With every channel taken, find returns the end, whose index isChannel rejects.
    const auto channel = static_cast<int>(std::ranges::find(fxChannels, nullptr) - fxChannels.begin());
    if (!isChannel(channel) || (SOUND_SURROUND && channel % 2 != 0)) return kNoChannel;

    occupy(channel, sample, volume, fadeOff);
    startVoice(channel, sample);

    // The next channel can only be taken by a sound from before surround was switched on.
    fxPaired[channel] = SOUND_SURROUND && !isChannelBusy(channel + 1);
    // The second channel gets no voice of its own. Its entry keeps other sounds out, and its level
    // only steers the front channel's voice.
    if (fxPaired[channel]) occupy(channel + 1, sample, volume, fadeOff);
    return channel;
}

void destroy3dSound(int channel) {
    // A rear channel cannot be freed by itself; it goes with its front channel.
    if (!isChannelBusy(channel) || isRearChannel(channel)) return;
    // The partner goes first, because vacate clears the flag that leads to it.
    if (fxPaired[channel]) vacate(channel + 1);
    vacate(channel);
}

void StopSound(int channel) { setVoiceState(channel, AXVoiceState::Stop); }

void PlaySound(int channel) { setVoiceState(channel, AXVoiceState::Run); }

void pauseAllSounds() {
    for (int channel = 0; channel < kSoundChannels; ++channel) {
        if (!fxVoices[channel]) continue;
        StopSound(channel);
        fxPause[channel] = true;
    }
}

void unpauseAllSounds() {
    for (int channel = 0; channel < kSoundChannels; ++channel) {
        // Only channels that pauseAllSounds halted are run again. If the voice was lost meanwhile,
        // PlaySound does nothing.
        if (fxPause[channel]) PlaySound(channel);
    }
    fxPause = {};
}

void destroyAllSounds() {
    // The voices must stop before the sample memory is reset beneath them. Afterwards every bank
    // counts as unloaded, and its samples must be loaded again before they can play.
    for (int channel = 0; channel < kSoundChannels; ++channel) vacate(channel);
    AM2Init(sampleAreaBase, sampleAreaSize);
    AXSetMode(SOUND_SURROUND ? AXMode::Surround : AXMode::Stereo);
    unload(sounds);
    unload(voices);
    unload(speech);
}
