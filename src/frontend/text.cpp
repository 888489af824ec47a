/*
 * Draws text from two font textures, each a grid of 8 by 8 cells, and breaks long texts into
 * lines. Each character becomes a Glyph, which picks the page and the cell; drawRun moves a pen
 * along and hands each visible glyph to render_Box or render_Box2. Centring uses the same narrow
 * and wide widths as the pen, so the two have to change together. Wrapping yields index ranges
 * into the text rather than copies, and the printing functions cut the lines out by them.
 */
#include "frontend/text.h"

#include <optional>

#include "frame/text.h"
#include "frontend/boxes.h"
#include "platform/engine/render_state.h"
#include "world/banks/banks.h"

namespace {

constexpr float kGlyphSize = 20.0f;
constexpr int kCellsPerRow = 8;
constexpr int kCellsPerPage = 64;
constexpr float kCellSize = 0.125f;
constexpr float kTopInset = 0.0125f;  // keeps the bottom edge of the cell above out of the picture
constexpr int kFirstSecondPageByte = 126;
constexpr int kSecondPageBase = 192;
constexpr int kMaxWrappedLines = 8;

constexpr int glyphOf(char c) { return c - ' '; }

constexpr bool isNarrow(int glyph) {
    return glyph == glyphOf('\'') || glyph == glyphOf(',') || glyph == glyphOf('.') || glyph == glyphOf(';') ||
           glyph == glyphOf('I');
}

// The second page has its capitals in its upper half and the same letters in lower case below.
constexpr bool isAccentedI(int glyph) { return (glyph >= 12 && glyph <= 15) || (glyph >= 44 && glyph <= 47); }
constexpr bool isCedilla(int glyph) { return glyph == 7 || glyph == 39; }

// Codes from 126 up belong to the second page. There é, code 233, is cell 41, while codes below
// 192 come out negative and are left undrawn. On the first page 'a' is raised to 'A' and becomes
// cell 33.
struct Glyph {
    explicit Glyph(char c)
        : secondPage(static_cast<unsigned char>(c) >= kFirstSecondPageByte),
          number(secondPage ? static_cast<unsigned char>(c) - kSecondPageBase : glyphOf(upperCase(c))) {}

    bool narrow() const { return secondPage ? isAccentedI(number) : isNarrow(number); }
    // On the first page the range runs from '0' to '@', so the signs : ; < = > ? and @ are blanked
    // along with the digits.
    bool hiddenByNonum() const {
        return secondPage ? number >= 1 && number <= 32 : number >= glyphOf('0') && number <= glyphOf('@');
    }

    bool secondPage;
    int number;
};

// Button pictures are drawn larger than letters, about the middle of their cell.
struct Enlargement {
    float factor;
    // Half of what the factor adds, which keeps the picture centred: 1.5 goes with 0.25 and 1.8
    // with 0.4.
    float margin;
};

std::optional<Enlargement> enlargementOf(int glyph) {
    if (glyph == glyphOf('*') || glyph == glyphOf('+') || glyph == glyphOf('\\')) return Enlargement{1.5f, 0.25f};
    if (glyph == glyphOf('$')) return Enlargement{1.8f, 0.4f};
    return std::nullopt;
}

Rect2d cellOf(int glyph, float uWidth) {
    return rectAt(kCellSize * (glyph % kCellsPerRow), kCellSize * (glyph / kCellsPerRow), uWidth, kCellSize);
}

// The renderers skip a glyph that fails this test, but the pen still moves on, so the character
// shows as a gap.
constexpr bool isOnPage(int glyph) { return glyph >= 0 && glyph < kCellsPerPage; }

void drawGlyph(RwTexture* page, int x, int y, int w, int h, const Rect2d& cell, RwRGBA colour) {
    RwRenderStateSet(kStateVertexAlpha, true);
    drawPicture(page, rectAt(x, y, w, h), cell, colour);
    RwRenderStateSet(kStateVertexAlpha, false);
}

void drawRun(RwV2d pos, std::string_view text, RwRGBA colour, float scaleX, float scaleY, bool hideDigits) {
    const float advance = kGlyphSize * scaleX;
    // The full width is passed even for a narrow glyph, because render_Box and render_Box2 halve
    // it themselves. Halving it here as well would squeeze the picture to a quarter.
    const int w = static_cast<int>(advance);
    const int h = static_cast<int>(kGlyphSize * scaleY);
    float pen = 0.0f;
    for (const char c : text) {
        const Glyph glyph(c);
        if (hideDigits && glyph.hiddenByNonum()) {
            // A hidden glyph still takes a full advance, so the text after it keeps its place.
            pen += advance;
            continue;
        }
        const float share = glyph.narrow() ? 0.5f : 1.0f;
        const auto render = glyph.secondPage ? render_Box2 : render_Box;
        render(static_cast<int>(pos.x + pen), static_cast<int>(pos.y), w, h, glyph.number, colour, kCellSize * share);
        // At scale 1 "I'M" is drawn at 0, 10 and 20 and ends at 40.
        pen += advance * share;
    }
}

float centredStart(std::string_view text, float scaleX) {
    int narrow = 0;
    for (const char c : text) narrow += Glyph(c).narrow();
    const int wide = static_cast<int>(text.size()) - narrow;
    // Takes off half of each glyph's advance, 10 for a wide one and 5 for a narrow one. "OPTIONS"
    // at scale 1 has six wide and one narrow, so it starts at 320 - 65 = 255.
    return kScreenMiddleX - kGlyphSize / 2 * scaleX * wide - kGlyphSize / 4 * scaleX * narrow;
}

std::string_view slice(std::string_view text, int first, int count) {
    // substr throws when the start lies beyond the end, so such a range yields an empty text. A
    // count that is too long is cut by substr itself.
    if (first < 0 || count <= 0 || first >= static_cast<int>(text.size())) return {};
    return text.substr(first, count);
}

}  // namespace

float get_LengthOfChar(int glyph) { return isNarrow(glyph) ? kCellSize / 2 : kCellSize; }

void render_Box(int x, int y, int w, int h, int glyph, RwRGBA colour, float uWidth) {
    RwTexture* page = sprites[kSpriteFontPage1];
    if (!page || !isOnPage(glyph)) return;

    Rect2d cell = cellOf(glyph, uWidth);
    if (isNarrow(glyph)) w /= 2;
    if (glyph == glyphOf(',') || glyph == glyphOf(';')) y += 5;
    if (const auto button = enlargementOf(glyph)) {
        // The position is worked out from the size before enlargement, so it must precede the
        // changes to w and h. A 20-pixel button picture moves 5 to the left and becomes 30 wide.
        x = static_cast<int>(x - button->margin * w);
        y = static_cast<int>(y - button->margin * h) + 3;
        w = static_cast<int>(button->factor * w);
        h = static_cast<int>(button->factor * h);
    } else {
        cell.top += kTopInset;
    }
    drawGlyph(page, x, y, w, h, cell, colour);
}

void render_Box2(int x, int y, int w, int h, int glyph, RwRGBA colour, float uWidth) {
    RwTexture* page = sprites[kSpriteFontPage2];
    if (!page || !isOnPage(glyph)) return;

    if (isAccentedI(glyph)) w /= 2;
    if (isCedilla(glyph)) y += 4;
    RwRenderStateSet(kStateTextureFilter, RwTextureFilter::Linear);
    drawGlyph(page, x, y, w, h, cellOf(glyph, uWidth), colour);
}

int print_Text(RwV2d pos, std::string_view text, RwRGBA colour, float scaleX, float scaleY) {
    drawRun(pos, text, colour, scaleX, scaleY, nonum);
    return static_cast<int>(text.size());
}

int print_TextCentered(RwV2d pos, std::string_view text, RwRGBA colour, float scaleX, float scaleY) {
    pos.x = centredStart(text, scaleX);
    print_Text(pos, text, colour, scaleX, scaleY);
    return static_cast<int>(pos.x);
}

void printByCount(float y, std::string_view text, RwRGBA colour, float scale) {
    const float halfGlyph = kGlyphSize / 2 * scale;
    print_Text({kScreenMiddleX - halfGlyph * static_cast<float>(text.size()), y}, text, colour, scale, scale);
}

void print_String(RwV2d pos, std::string_view text, RwRGBA colour, int first, int count, float scaleX, float scaleY) {
    // Passes false instead of nonum, so digits in a page of speech stay visible whatever the flag
    // says.
    drawRun(pos, slice(text, first, count), colour, scaleX, scaleY, false);
}

void print_StringCentered(RwV2d pos, std::string_view text, RwRGBA colour, int first, int count, float scaleX,
                          float scaleY) {
    pos.x = centredStart(slice(text, first, count), scaleX);
    print_String(pos, text, colour, first, count, scaleX, scaleY);
}

std::string substitute(std::string_view format, std::initializer_list<int> values) {
    std::string text;
    const int* next = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A percent sign at the very end gets '\0' and is copied as it is.
        const char conversion = format[i] == '%' && i + 1 < format.size() ? format[i + 1] : '\0';
        if (conversion == '%') {
            text += format[++i];
        } else if ((conversion == 'i' || conversion == 'd' || conversion == 'c') && next != values.end()) {
            text += conversion == 'c' ? std::string(1, static_cast<char>(*next)) : std::to_string(*next);
            ++next;
            ++i;
        } else {
            // An unknown conversion, or one with no value left, stays in the text: "%d of %d" with
            // only 3 gives "3 of %d".
            text += format[i];
        }
    }
    return text;
}

std::vector<TextLine> wrapText(std::string_view text, int lineLength, int maxLines) {
    text = text.substr(0, text.find(':'));
    const int length = static_cast<int>(text.size());
    // A length of at least 1 makes sure that an overlong word still moves `start` forward, so the
    // loop ends.
    if (lineLength < 1) lineLength = 1;

    std::vector<TextLine> lines;
    for (int start = 0; start < length && static_cast<int>(lines.size()) < maxLines;) {
        const int nominalEnd = start + lineLength;
        if (nominalEnd >= length) {
            lines.push_back({start, length - start});
            break;
        }
        // A line takes one character more when that finishes a word.
        const int reach = text[nominalEnd] == ' ' ? nominalEnd : nominalEnd + 1;
        // The search includes the character at `reach`. "LOAD THE GAME" with a length of 7 has E
        // at index 7, so `reach` is 8, the space there is found and the first line is the 8
        // characters "LOAD THE".
        const std::size_t space = text.substr(start, reach + 1 - start).rfind(' ');
        const bool oneLongWord = space == std::string_view::npos;
        const int count = oneLongWord ? lineLength : static_cast<int>(space);
        lines.push_back({start, count});
        // The space at the break is skipped and belongs to neither line. A word cut in the middle
        // has none to skip. Text left after maxLines lines is dropped.
        start += oneLongWord ? count : count + 1;
    }
    return lines;
}

int charactersPerLine(float margin, float scaleX) {
    // Counts every glyph as wide and rounds down: a margin of 35 at scale 1 gives 570 / 20, so 28
    // characters.
    return static_cast<int>((kScreenWidth - 2 * margin) / (kGlyphSize * scaleX));
}

void printLines(std::string_view text, const std::vector<TextLine>& lines, float y, float lineStep, RwRGBA colour,
                float scaleX, float scaleY) {
    // The ranges index the text that was wrapped, so the same text has to be passed here. wrapText
    // drops only the part from the colon on, which leaves the indices valid for the whole text.
    for (const TextLine& line : lines) {
        print_StringCentered({0, y}, text, colour, line.first, line.count, scaleX, scaleY);
        y += lineStep;
    }
}

void display_Text(std::string_view format, int value, float margin, float y, float lineStep, RwRGBA colour,
                  float scaleX, float scaleY) {
    // The value goes in before wrapping, so that its digits count towards the line length.
    const std::string text = substitute(format, {value});
    const std::vector<TextLine> lines = wrapText(text, charactersPerLine(margin, scaleX), kMaxWrappedLines);
    printLines(text, lines, y, lineStep, colour, scaleX, scaleY);
}
