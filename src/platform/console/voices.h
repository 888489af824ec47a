// The voices that play DSP-ADPCM samples from audio memory (AX), and the mixer that places them (MIX).
#pragma once

#include <array>
#include <cstdint>

constexpr int kAXMaxVoices = 64;
constexpr int kAXSampleRate = 32000;  // a rate ratio of 1 plays this many samples a second

struct AXVoice;

enum class AXMode { Stereo = 0, Surround = 1 };
enum class AXVoiceState { Stop = 0, Run = 1 };

// Addresses count nibbles: twice the byte address. The sample at the end address is the last one played.
struct AXVoiceAddress {
    bool loop = false;
    std::uint32_t loopAddress = 0;
    std::uint32_t endAddress = 0;
    std::uint32_t currentAddress = 0;
};

// What the decoder must know to begin somewhere in a sample.
struct AXAdpcmContext {
    std::uint16_t predictorScale = 0;
    std::int16_t history1 = 0;
    std::int16_t history2 = 0;
};

struct AXAdpcm {
    std::array<std::int16_t, 16> coefficients{};
    std::uint16_t gain = 0;  // always 0 for ADPCM
    AXAdpcmContext start;
};

using AXFrameCallback = void (*)();
using AXDropCallback = void (*)(std::uint32_t userWord);

void AXInit();
void AXSetMode(AXMode mode);
void AXRegisterCallback(AXFrameCallback callback);  // runs before each frame of sound is mixed

// With every voice in use, takes the oldest of the lowest priority below `priority` and tells its owner; else null.
AXVoice* AXAcquireVoice(int priority, AXDropCallback onDrop, std::uint32_t userWord);
void AXFreeVoice(AXVoice* voice);

// A stopped voice keeps its position. One that has played to its end stays silent until it gets a new address.
void AXSetVoiceState(AXVoice* voice, AXVoiceState state);
AXVoiceState AXGetVoiceState(const AXVoice* voice);
void AXSetVoiceAddr(AXVoice* voice, const AXVoiceAddress& address);
void AXSetVoiceAdpcm(AXVoice* voice, const AXAdpcm& adpcm);
void AXSetVoiceAdpcmLoop(AXVoice* voice, const AXAdpcmContext& context);
void AXSetVoiceSrc(AXVoice* voice, std::uint32_t ratio);  // 16.16; clears the fraction and the history
void AXSetVoiceSrcRatio(AXVoice* voice, float ratio);     // for a voice that is playing

// Levels are in tenths of a decibel. Pan runs from 0 (left) to 127 (right), span from 0 (rear) to 127 (front).
constexpr int kMIXOff = -904;
constexpr int kMIXCentre = 64;
constexpr int kMIXModeNormal = 0;

struct MIXSettings {
    int input = kMIXOff;
    int pan = kMIXCentre;
    int span = kMIXCentre;
    int fader = 0;
};

void MIXInit();

// Heard at once. No effect is attached to the two sends.
void MIXInitChannel(AXVoice* voice, int mode, int input, int auxA, int auxB, int pan, int span, int fader);
void MIXReleaseChannel(AXVoice* voice);

// Heard after the next MIXUpdateSettings().
void MIXSetInput(AXVoice* voice, int input);
void MIXSetPan(AXVoice* voice, int pan);
void MIXSetSPan(AXVoice* voice, int span);
void MIXUpdateSettings();

MIXSettings MIXGetSettings(const AXVoice* voice);  // as last set
