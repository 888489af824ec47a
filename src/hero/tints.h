// The colours of the hero's conditions, which his body and his aura share.
#pragma once

#include "frame/maths.h"

inline constexpr RwRGBA kPlainTint{255, 255, 255, 255};
inline constexpr RwRGBA kBlueTint{0, 0, 255, 255};
inline constexpr RwRGBA kFrozenTint{100, 150, 255, 255};

// Green, paling to white over the poison's last second.
constexpr RwRGBA poisonTint(int framesLeft) {
    constexpr int kPalingFrames = 60;
    const auto pale = toByte(framesLeft > kPalingFrames ? 0 : 255 * (kPalingFrames - framesLeft) / kPalingFrames);
    return {pale, 255, pale, 255};
}
