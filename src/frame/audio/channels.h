// The effect channels' tables, by channel number. Only the sound engine writes them.
#pragma once

#include <array>

#include "frame/sound.h"

struct AXVoice;

template <typename T>
using ByChannel = std::array<T, kSoundChannels>;

inline ByChannel<const SoundSample*> fxChannels{};  // null while the channel is free
inline ByChannel<AXVoice*> fxVoices{};              // null when none could be had, or the console took it back
inline ByChannel<float> fxVolumes{};
inline ByChannel<float> fxFadeOff{};  // up to this distance the sound is at full level
inline ByChannel<float> fxInput{};    // the loudness last applied, 0..1
inline ByChannel<int> fxVolumeLeft{};
inline ByChannel<int> fxVolumeRight{};
inline ByChannel<bool> fxPause{};

// The sound was started in surround and also holds the next channel, whose level is that of the rear speakers. A pair
// stays one until it is freed, whatever becomes of the setting.
inline ByChannel<bool> fxPaired{};

constexpr bool isChannel(int channel) { return channel >= 0 && channel < kSoundChannels; }
inline bool isChannelBusy(int channel) { return isChannel(channel) && fxChannels[channel]; }
inline bool isRearChannel(int channel) { return isChannel(channel - 1) && fxPaired[channel - 1]; }
