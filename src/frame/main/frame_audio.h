#pragma once

// The frame's share of the sound: ducks music and effects under dialogue and cutscenes, silences them under the pause
// screens, and plays the menus' sounds.
void updateFrameAudio();
