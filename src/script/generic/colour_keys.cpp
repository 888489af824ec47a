/*
 * Rewrites palette entries in place through the span that RwTextureLockPalette returns; an empty
 * span means there is nothing to change.
 */
#include "script/generic/colour_keys.h"

#include "frame/maths.h"
#include "platform/engine/texture.h"

namespace {

// The last entry is never keyed, so a sprite can keep one solid colour there.
std::span<RwRGBA> keyedEntries(RwTexture* texture) {
    const std::span<RwRGBA> palette = RwTextureLockPalette(texture);
    // A palette of one entry gives an empty span, so nothing is keyed.
    return palette.empty() ? palette : palette.first(palette.size() - 1);
}

}  // namespace

void colDarkTrans(RwTexture* texture) {
    // The mean of the channels: 30, 60 and 90 give 60.
    for (RwRGBA& entry : keyedEntries(texture)) entry.alpha = toByte((entry.red + entry.green + entry.blue) / 3);
}

void colBlackTrans(RwTexture* texture) {
    for (RwRGBA& entry : keyedEntries(texture)) {
        if (entry.red == 0 && entry.green == 0 && entry.blue == 0) entry.alpha = 0;
    }
}

void colZeroTrans(RwTexture* texture) {
    const std::span<RwRGBA> palette = RwTextureLockPalette(texture);
    if (!palette.empty()) palette.front() = {};
}
