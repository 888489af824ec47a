// The two font pages: 8 x 8 cells, from the space on and from code 192 on. The game has capitals only.

#include "mkdisc/sample/pictures/emblems.h"
#include "mkdisc/sample/pictures/painters.h"

using namespace kit;

namespace {

constexpr int kCell = 48;

// A narrow glyph has only the left half of its cell.
Image letter(std::string_view text, bool narrow, float baseline, float size) {
    const TextStyle style{
        .maxWidth = narrow ? 0.42f : 0.92f, .outline = 0.045f, .outlineColour = kDeepNight, .stretch = 1.3f};
    return Image(kCell, kCell).text(text, {narrow ? 0.25f : 0.5f, baseline - size / 2}, size, 0xffffff, style);
}

// The game draws these half as big again as the letters.
Image button(Button which, float radius = 0.39f) {
    Image cell(kCell, kCell);
    drawButton(cell, which, {0.5, 0.43}, radius);
    return cell;
}

// The game leaves out the top tenth of these cells, and lowers the comma and the semicolon itself.
Image asciiCell(char code) {
    constexpr float kBaseline = 0.85f, kSize = 0.66f;
    switch (code) {
    case '+': return button(Button::A);
    case '\\': return button(Button::B);
    case '*': return button(Button::Y);
    case '$': return button(Button::Z, 0.33f);
    case '@': return letter("×", false, kBaseline, kSize);
    case '_': return letter("™", false, kBaseline, kSize);
    case '[': return letter("¡", false, 0.76f, 0.6f);
    case ']': return letter("¿", false, 0.76f, 0.6f);
    case ',':
    case ';': return letter({&code, 1}, true, 0.64f, 0.6f);
    case 'J':
    case 'Q': return letter({&code, 1}, false, 0.77f, 0.58f);
    default: return letter({&code, 1}, code == '\'' || code == '.' || code == 'I', kBaseline, kSize);
    }
}

// Smaller, to leave room for the accents. The game lowers the C with a cedilla itself.
Image latinCell(int code) {
    constexpr int kDivision = 0xF7, kDiaeresisY = 0xFF, kCedillaC = 0xC7, kGraveI = 0xCC;
    const int capital = code == kDivision || code == kDiaeresisY ? code : code & ~0x20;
    const char text[] = {char(0xC0 | capital >> 6), char(0x80 | (capital & 0x3F))};
    return letter({text, 2}, (capital & ~3) == kGraveI, capital == kCedillaC ? 0.7f : 0.84f, 0.62f);
}

Image page(const std::function<Image(int)>& cell) {
    Image image(8 * kCell, 8 * kCell);
    for (int glyph = 0; glyph < 64; ++glyph) image.stamp(cell(glyph), glyph % 8 * kCell, glyph / 8 * kCell);
    return image;
}

}  // namespace

Painters fontPainters() {
    return {
        {"cfont3", [] { return page([](int glyph) { return asciiCell(char(' ' + glyph)); }); }},
        {"cfont3d", [] { return page([](int glyph) { return latinCell(192 + glyph); }); }},
    };
}
