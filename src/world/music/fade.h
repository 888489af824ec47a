// What the music controllers' fades have in common.
#pragma once

inline constexpr int kLoudestFade = 16000;
inline constexpr int kFadeInStep = 100;

// Frames of silence between two tracks, in which the drive lets go of the first.
inline constexpr int kCloseDelay = 5;

constexpr int fadedUp(int volume) { return volume + kFadeInStep < kLoudestFade ? volume + kFadeInStep : kLoudestFade; }
constexpr int fadedDown(int volume, int step) { return volume > step ? volume - step : 0; }
