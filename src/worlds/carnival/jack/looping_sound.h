// The loops of the jack-in-the-box's fight.
#pragma once

#include "frame/sound.h"

// Starts the sound on a channel that has none, and from the next call on moves it to the point.
inline void keepSounding(int& channel, int id, const RwV3d& point, float volume, float fadeOff) {
    if (channel == kNoChannel) {
        channel = create3dSound(sounds[id], volume, fadeOff);
    } else {
        update3dSound(channel, point);
    }
}
