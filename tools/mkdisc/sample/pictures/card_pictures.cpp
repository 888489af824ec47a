// The banner and the icon of a save file, as texture-palette files.

#include "mkdisc/kit/disc.h"
#include "mkdisc/kit/pattern.h"
#include "mkdisc/sample/pictures/emblems.h"

using namespace kit;

namespace {

constexpr std::uint32_t kVersion = 0x0020AF30;
// Byte offsets that follow from the writes below: three header words end at 12, a table entry of
// two words at 20, a palette header of three at 32. The palette is 256 entries of 2 bytes, so the
// pixels start at 96 + 512 = 608.
constexpr std::uint32_t kTable = 12, kPaletteHeader = 20, kImageHeader = 32, kPaletteData = 96, kImageData = 608;
constexpr std::uint32_t kFormatRgb5A3 = 2, kFormatIndexed8 = 9;
constexpr int kEntries = 256, kTileWidth = 8, kTileHeight = 4;

// The width must be a multiple of 8 and the height of 4, because the loops copy whole tiles and
// would otherwise read past the picture.
Bytes encodePaletteFile(const Image& image) {
    Indexed picture = palettise(image);
    // Padded to the full 256 entries, or the pixels would start before 608.
    picture.palette.resize(kEntries);
    ByteWriter out;
    for (const std::uint32_t word : {kVersion, 1u, kTable, kImageHeader, kPaletteHeader}) out.u32(word);
    for (const std::uint32_t word : {std::uint32_t(kEntries) << 16, kFormatRgb5A3, kPaletteData}) out.u32(word);
    for (const std::uint32_t word : {std::uint32_t(picture.height << 16 | picture.width), kFormatIndexed8, kImageData})
        out.u32(word);
    out.zeros(kPaletteData - out.size());
    // The top bit marks an opaque colour with 5 bits a channel, so alpha is dropped: ffc860
    // becomes 31, 25 and 12, stored as 0xFF2C.
    for (const RwRGBA& c : picture.palette)
        out.u16(std::uint16_t(0x8000 | c.red >> 3 << 10 | c.green >> 3 << 5 | c.blue >> 3));
    for (int top = 0; top < picture.height; top += kTileHeight) {
        for (int left = 0; left < picture.width; left += kTileWidth) {
            for (int y = top; y < top + kTileHeight; ++y)
                out.bytes({&picture.indices[y * picture.width + left], kTileWidth});
        }
    }
    return out.take();
}

}  // namespace

RECIPE(cardPictures) {
    Image icon(32, 32, downwards(kNight, kDeepNight));
    drawLantern(icon, {0.5, 0.54}, 0.95f);
    Image banner(96, 32, downwards(kNight, kDeepNight));
    banner.stamp(icon, 0, 0).text("DORREL", {0.65, 0.5}, 0.38f, kAmber, {.font = Font::Title, .maxWidth = 0.64f});
    disc.file("models/icon.tpl", encodePaletteFile(icon));
    disc.file("models/banner.tpl", encodePaletteFile(banner));
}
