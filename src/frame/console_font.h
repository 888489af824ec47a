// The console font: plain text written straight into a YCbCr frame buffer, for when there is no engine yet.
// The screen is a grid of 16 x 16 cells, 40 across and 30 down.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class XFontColour { White, Yellow, Cyan, Green, Magenta, Red, Blue, Black };

constexpr int kXFontFirstCharacter = 32;
constexpr int kXFontCharacters = 96;
constexpr int kXFontGlyphSize = 8;

// A word to each row and a nibble to each pixel, leftmost first. A pixel is set when its nibble's top bit is.
using XFontGlyph = std::array<std::uint32_t, kXFontGlyphSize>;
using XFont = std::array<XFontGlyph, kXFontCharacters>;

extern const XFont XFontBitmap;

// The frame buffer's width in pixels and size in bytes.
void XFONTInit(int width, std::size_t size);
void XFONTSetFrameBuffer(std::uint8_t* frameBuffer);
void XFONTSetFgColor(XFontColour colour);
void XFONTClearScreen(XFontColour colour);

// Text does not wrap: what falls off the screen is left out, and a character that the font lacks is a blank.
void XFONTputString(int column, int row, std::string_view text, const XFont& font);
[[gnu::format(printf, 3, 4)]] void XFONTPrintf(int column, int row, const char* format, ...);
