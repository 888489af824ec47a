// The lava dragons, which their cave also shows as statues.
#pragma once

#include "mkdisc/kit.h"

struct DragonColours {
    int hide;
    int belly;
    int fins;
};

inline constexpr DragonColours kGreenDragon{0x48a848, 0xe0e890, 0x9058b8};
inline constexpr DragonColours kBlueDragon{0x3868e0, 0xb8e0ff, 0xf8e050};
inline constexpr DragonColours kRedDragon{0xd03028, 0xffc870, 0x482030};
inline constexpr DragonColours kWhiteDragon{0xe8f0f8, 0xa8d0f0, 0x60b0e8};

// It stands waist deep at y = 0, and is about 1.5 tall. A statue is made more coarsely, and without teeth or claws.
kit::Rig dragonRig(const DragonColours& colours, bool statue = false);
