/*
 * Draws text by writing glyph pixels straight into a frame buffer that the caller owns. XFONTInit
 * gives its dimensions and XFONTSetFrameBuffer its address; until there is an address, clearing
 * and printing do nothing. XFONTPrintf formats and hands over to XFONTputString, which places one
 * glyph per cell, and putPair does the clipping and writes in the current text colour.
 */
#include "frame/console_font.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

// Each glyph pixel is drawn as 2 x 2 screen pixels, so 8 become 16.
constexpr int kCellSize = 2 * kXFontGlyphSize;
constexpr int kBytesPerPixel = 2;
constexpr std::size_t kLongestText = 255;

struct YCbCr {
    std::uint8_t y;
    std::uint8_t cb;
    std::uint8_t cr;
};

// The 75 % colour bars of BT.601, in the order of XFontColour.
constexpr YCbCr XFcolor[] = {{180, 128, 128}, {162, 44, 142}, {131, 156, 44}, {112, 72, 58},
                             {84, 184, 198},  {65, 100, 212}, {35, 212, 114}, {16, 128, 128}};

using PixelPair = std::array<std::uint8_t, 2 * kBytesPerPixel>;

// Two neighbouring pixels share one Cb and one Cr, so the pair is the smallest unit that can be
// given a colour.
constexpr PixelPair pairOf(XFontColour colour) {
    const YCbCr& c = XFcolor[static_cast<int>(colour)];
    return {c.y, c.cb, c.y, c.cr};
}

int XfbWidth = 0;
std::size_t m_fbSize = 0;
std::uint8_t* m_xfb = nullptr;
PixelPair textColour = pairOf(XFontColour::White);

// The left, right and top edges are tested here, the bottom by the buffer's size. At a width of
// 640, x = 32 and y = 2 give the offset (2 * 640 + 32) * 2 = 2624.
void putPair(std::int64_t x, std::int64_t y) {
    if (x < 0 || x + 2 > XfbWidth || y < 0) return;
    const std::size_t offset = (y * XfbWidth + x) * kBytesPerPixel;
    if (offset + textColour.size() <= m_fbSize) std::ranges::copy(textColour, m_xfb + offset);
}

void putGlyph(const XFontGlyph& glyph, std::int64_t left, std::int64_t top) {
    for (int row = 0; row < kXFontGlyphSize; ++row) {
        for (int pixel = 0; pixel < kXFontGlyphSize; ++pixel) {
            // Pixel 0 tests bit 31, pixel 1 bit 27 and pixel 7 bit 3.
            if (!(glyph[row] & 0x80000000u >> 4 * pixel)) continue;
            putPair(left + 2 * pixel, top + 2 * row);
            putPair(left + 2 * pixel, top + 2 * row + 1);
        }
    }
}

}  // namespace

void XFONTInit(int width, std::size_t size) {
    XfbWidth = width;
    m_fbSize = size;
}

void XFONTSetFrameBuffer(std::uint8_t* frameBuffer) { m_xfb = frameBuffer; }

void XFONTSetFgColor(XFontColour colour) { textColour = pairOf(colour); }

void XFONTClearScreen(XFontColour colour) {
    if (!m_xfb) return;
    const PixelPair pair = pairOf(colour);
    for (std::size_t i = 0; i < m_fbSize; ++i) m_xfb[i] = pair[i % pair.size()];
}

void XFONTputString(int column, int row, std::string_view text, const XFont& font) {
    if (!m_xfb) return;
    std::int64_t x = std::int64_t{column} * kCellSize;
    for (const unsigned char character : text) {
        // 'A' is 65 and so glyph 33. A newline has no glyph: it leaves a blank cell and the row
        // stays the same.
        const int glyph = character - kXFontFirstCharacter;
        if (glyph >= 0 && glyph < kXFontCharacters) putGlyph(font[glyph], x, std::int64_t{row} * kCellSize);
        x += kCellSize;
    }
}

void XFONTPrintf(int column, int row, const char* format, ...) {
    char text[kLongestText + 1] = "";
    std::va_list arguments;
    va_start(arguments, format);
    // Longer text is cut to 255 characters.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    XFONTputString(column, row, text, XFontBitmap);
}
