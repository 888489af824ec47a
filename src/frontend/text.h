// Bitmap-font text in the 640 x 480 screen space. At scale 1 a glyph is 20 pixels square, a narrow one 10 wide.
//
// Texts are Latin-1. The font has capitals only, and pictures in some cells: + * \ $ are the A, Y, B and Z buttons,
// [ ] the inverted exclamation and question marks, _ the trademark sign and @ the sign before a count.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/vector.h"

// While set, digits are drawn as blanks: the 1 of "sir richard1" only tells two placed objects apart.
inline bool nonum = false;

// Draws from the top-left point `pos`. Returns the text's length.
int print_Text(RwV2d pos, std::string_view text, RwRGBA colour, float scaleX, float scaleY);

// Centres on the screen's middle column, whatever `pos.x` is. Returns the x at which the text starts.
int print_TextCentered(RwV2d pos, std::string_view text, RwRGBA colour, float scaleX, float scaleY);

// Centres by the number of characters, as though none were narrow.
void printByCount(float y, std::string_view text, RwRGBA colour, float scale);

// print_Text and print_TextCentered for `count` characters from index `first`. Whatever lies outside the text is left
// out.
void print_String(RwV2d pos, std::string_view text, RwRGBA colour, int first, int count, float scaleX, float scaleY);
void print_StringCentered(RwV2d pos, std::string_view text, RwRGBA colour, int first, int count, float scaleX,
                          float scaleY);

// Formats `format` with `value` and draws it word-wrapped and centred, in up to 8 lines. A colon ends the text.
void display_Text(std::string_view format, int value, float margin, float y, float lineStep, RwRGBA colour,
                  float scaleX, float scaleY);

// The texture width of a glyph of the first page. The glyph of an ASCII character c is upperCase(c) - ' '.
float get_LengthOfChar(int glyph);

// One glyph of the first page (ASCII) or of the second (codes 192 to 255).
void render_Box(int x, int y, int w, int h, int glyph, RwRGBA colour, float uWidth);
void render_Box2(int x, int y, int w, int h, int glyph, RwRGBA colour, float uWidth);

// Puts the values in for %i, %d and %c in turn, and a percent sign for %%. Safe with a format from the disc.
std::string substitute(std::string_view format, std::initializer_list<int> values);

struct TextLine {
    int first = 0;
    int count = 0;
};

// Breaks a text at its spaces into lines of about `lineLength` characters, up to its first colon.
std::vector<TextLine> wrapText(std::string_view text, int lineLength, int maxLines);

// How many glyphs fit between the two margins.
int charactersPerLine(float margin, float scaleX);

// Draws wrapped lines, centred, from `y` down.
void printLines(std::string_view text, const std::vector<TextLine>& lines, float y, float lineStep, RwRGBA colour,
                float scaleX, float scaleY);
