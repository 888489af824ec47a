// The wizard's way out of trouble: he shrinks away in a blue flurry and grows again somewhere else.
#pragma once

#include "script/instance.h"

inline constexpr std::uint32_t kFlagVanishing = 0x800000;

struct Teleport {
    enum class Sound { None, Vanish, Appear };

    RwV3d destination;
    Sound nextSound = Sound::None;
};

// Parks the running code in `savedCode` and installs teleCode, which puts it back on arrival.
void startTeleport(Instance* self, const RwV3d& destination);

void teleCode(Instance* self);
