// A looping effect on a channel that its owner holds.
#pragma once

#include "frame/sound.h"

// Call every frame: starts sounds[id] if there is no channel yet, and moves it to the point.
inline void keepPlaying(int& channel, int id, const RwV3d& point, float volume, float fadeOff) {
    if (channel == kNoChannel) channel = create3dSound(sounds[id], volume, fadeOff);
    update3dSound(channel, point);
}
