// Feeds the movie's decoded sound to the audio interface, one small block ahead.
#pragma once

#include <cstdint>
#include <span>

void startMovieSoundOutput(int audioSystem);
void stopMovieSoundOutput();

// Fills `out` with the next pairs at the movie's volume, and with silence where there are none.
void MixAudio(std::span<std::int16_t> out);
