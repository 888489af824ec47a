/*
 * Lettering measures a line in font units to settle its scale, then draws it letter by letter
 * through FreeType's rasteriser, which reports runs of covered pixels to plotSpans and so to the
 * caller's plot. Each thread has its own library and faces.
 */
#include "mkdisc/kit/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <stdexcept>

#include "mkdisc/utf8.h"

namespace kit {
namespace {

constexpr float kCapitalHeight = 1493;  // of the DejaVu faces, in font units
// FreeType's rasteriser takes coordinates in 64ths of a pixel.
constexpr float kSubpixels = 64;

// FreeType objects must not be shared between threads.
class Faces {
public:
    Faces() {
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, DORREL_PLAIN_FONT, 0, &plain_) != 0 ||
            FT_New_Face(library, DORREL_TITLE_FONT, 0, &title_) != 0) {
            throw std::runtime_error("cannot read the fonts " DORREL_PLAIN_FONT " and " DORREL_TITLE_FONT);
        }
    }
    // A copy would release the same library twice.
    Faces(const Faces&) = delete;
    // This releases the faces as well.
    ~Faces() { FT_Done_FreeType(library); }

    // The glyph belongs to the face and is overwritten by the next load from it, so finish with
    // one letter before loading another.
    FT_GlyphSlot load(Font font, char32_t letter) const {
        const FT_Face face = font == Font::Title ? title_ : plain_;
        FT_Load_Char(face, letter, FT_LOAD_NO_SCALE);
        return face->glyph;
    }

    FT_Library library = nullptr;

private:
    FT_Face plain_ = nullptr;
    FT_Face title_ = nullptr;
};

const Faces& faces() {
    thread_local const Faces instance;
    return instance;
}

using Plot = std::function<void(int, int, float)>;

void plotSpans(int y, int count, const FT_Span* spans, void* plot) {
    for (const FT_Span* span = spans; span != spans + count; ++span) {
        // FreeType's rows count upwards and the picture's downwards: row 0, just above the
        // baseline, becomes -1.
        for (int x = span->x; x < span->x + span->len; ++x) {
            (*static_cast<Plot*>(plot))(x, -1 - y, float(span->coverage) / 255);
        }
    }
}

}  // namespace

Lettering::Lettering(std::string_view utf8, Font font, float capitalHeight, float stretch, float maxWidth)
    : letters_(mkdisc::decodeUtf8(utf8)), font_(font) {
    float advance = 0;
    for (const char32_t letter : letters_) advance += float(faces().load(font, letter)->advance.x);
    scale_.y = capitalHeight / kCapitalHeight;
    // The width is squeezed only when the text would pass `maxWidth`; the height stays. The floor
    // of 1 covers empty text.
    scale_.x = std::min(scale_.y * stretch, maxWidth / std::max(advance, 1.0f));
    width_ = advance * scale_.x;
}

void Lettering::draw(Vec2 start, float thickening, const Plot& plot) const {
    FT_Raster_Params target{};
    target.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT;
    target.gray_spans = plotSpans;
    target.user = const_cast<Plot*>(&plot);

    for (const char32_t letter : letters_) {
        const FT_GlyphSlot glyph = faces().load(font_, letter);
        FT_Outline& outline = glyph->outline;
        // The points are changed in place, which is harmless because every load fetches them
        // afresh. Negating start.y turns the picture's y upwards.
        for (FT_Vector* p = outline.points; p != outline.points + outline.n_points; ++p) {
            p->x = std::lround((start.x - thickening + float(p->x) * scale_.x) * kSubpixels);
            p->y = std::lround((-start.y - thickening + float(p->y) * scale_.y) * kSubpixels);
        }
        // Emboldening grows a letter to the right and upwards only, by twice the thickening; the
        // shift left and down above evens that out on all sides.
        FT_Outline_Embolden(&outline, std::lround(2 * thickening * kSubpixels));
        FT_Outline_Render(faces().library, &outline, &target);
        start.x += float(glyph->advance.x) * scale_.x;
    }
}

}  // namespace kit
