// The host's sound device. Without one, these do nothing and the game plays on in silence.
#pragma once

#include <cstdint>
#include <span>

void openSpeaker();
void closeSpeaker();

// Queues stereo pairs at kConsoleSampleRate.
void playOnSpeaker(std::span<const std::int16_t> samples);
