#pragma once

#include "platform/engine/vector.h"

// The volume of something that is heard in the open, such as rain or wind. It dies away over the first unit of z that
// the hero travels under a roof.
struct OutdoorVolume {
    float volume = 0.0f;
    float lastOpenZ = 0.0f;
    float openTarget = 0.0f;

    // One frame's step for a hero at `heroPos`; `target` is the volume in the open. Never above SOUND_VOLUME.
    float update(const RwV3d& heroPos, float target);
};
