/*
 * Drawing calls turn fractions of the picture into pixels and hand paintInside a distance that is
 * negative inside the shape. That distance becomes a coverage for each pixel, and paintPixel mixes
 * the ink in through layOver. Text gets its coverage from Lettering instead, and stamp lays whole
 * pixels over directly. The calls that paint return the image, so they chain, and later ones cover
 * earlier ones.
 */
#include "mkdisc/kit/image.h"

#include <algorithm>

#include "mkdisc/kit/lettering.h"

namespace kit {
namespace {

// Colours are not premultiplied, so the mix is weighted by the share of the final alpha. Half
// alpha over a clear pixel gives total 0.5 and a share of 1, which keeps the new colour pure; over
// an opaque one it gives an even mix. The early return also avoids 0 / 0 when both are clear.
void layOver(Colour& below, const Colour& above, float alpha) {
    if (alpha <= 0) return;
    const float total = alpha + below.a * (1 - alpha);
    below = blend(below, above, alpha / total).withAlpha(total);
}

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 edge = b - a, offset = p - a;
    // The tiny term keeps a segment of no length from dividing by zero, which dot() relies on: t
    // is then 0 and the distance is to that point.
    const float t = (offset.x * edge.x + offset.y * edge.y) / (edge.x * edge.x + edge.y * edge.y + 1e-9f);
    return (offset - edge * saturate(t)).length();
}

float distanceToPolygon(Vec2 p, const Outline& corners) {
    float nearest = 1e9f;
    bool inside = false;
    Vec2 a = corners.back();
    for (const Vec2& b : corners) {
        nearest = std::min(nearest, distanceToSegment(p, a, b));
        // Each edge crossed to the right of the point flips `inside`. A level edge fails the first
        // test, so the division is never by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < mix(a.x, b.x, (p.y - a.y) / (b.y - a.y))) inside = !inside;
        a = b;
    }
    return inside ? -nearest : nearest;
}

}  // namespace

Image::Image(int width, int height, const Ink& ink) : width_(width), height_(height), pixels_(width * height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Inks are sampled at pixel centres, and stored as they come rather than blended.
            pixel(x, y) = ink.at((float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height));
        }
    }
}

void Image::paintPixel(int x, int y, const Ink& ink, float coverage) {
    if (coverage <= 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // The ink is asked by place in the whole picture, not in the shape, so a gradient runs across
    // the picture.
    const Colour colour = ink.at((float(x) + 0.5f) / float(width_), (float(y) + 0.5f) / float(height_));
    layOver(pixel(x, y), colour, saturate(colour.a) * coverage);
}

void Image::paintInside(const Outline& points, float margin, const Ink& ink,
                        const std::function<float(Vec2)>& distance) {
    Bounds area;
    for (const Vec2& p : points) area.add({p.x, p.y, 0});
    // The extra pixel leaves room for the soft edge, and the limits keep the loops within the
    // picture.
    const int right = std::min(width_ - 1, int(area.high.x + margin + 1));
    const int bottom = std::min(height_ - 1, int(area.high.y + margin + 1));
    for (int y = std::max(0, int(area.low.y - margin - 1)); y <= bottom; ++y) {
        for (int x = std::max(0, int(area.low.x - margin - 1)); x <= right; ++x) {
            // A pixel centre on the edge gets half coverage; half a pixel further in gets all of
            // it, half a pixel further out none.
            paintPixel(x, y, ink, saturate(0.5f - distance({x + 0.5, y + 0.5})));
        }
    }
}

// The corners lie well outside the picture, so that no border pixel falls on a soft edge.
Image& Image::fill(const Ink& ink) { return rect({-1, -1}, {2, 2}, ink); }

// A stroke of no length is a disc, since its ends are round.
Image& Image::dot(Vec2 centre, float radius, const Ink& ink) { return stroke({centre, centre}, 2 * radius, ink); }

Image& Image::ring(Vec2 centre, float radius, float width, const Ink& ink) {
    const Vec2 c = toPixels(centre);
    const float r = toPixels(radius), half = toPixels(width) / 2;
    paintInside({c}, r + half, ink, [&](Vec2 p) { return std::abs((p - c).length() - r) - half; });
    return *this;
}

Image& Image::halo(Vec2 centre, float radius, Colour colour) {
    return dot(centre, radius, [&](float u, float v) {
        // Measured in pixels, so that it stays round in a picture that is not square. Squaring
        // softens the rim: halfway out, a quarter of the alpha is left.
        const float light = saturate(1 - toPixels(Vec2{u, v} - centre).length() / toPixels(radius));
        return colour.withAlpha(colour.a * light * light);
    });
}

Image& Image::rect(Vec2 from, Vec2 to, const Ink& ink, float rounding) {
    const Vec2 a = toPixels(from), b = toPixels(to), centre = (a + b) * 0.5f;
    const float r = toPixels(rounding);
    paintInside({a, b}, 0, ink, [&](Vec2 p) {
        // The box is shrunk by the rounding and the distance then reduced by it, so the outer size
        // stays as asked. With a half-width and half-height of 10 and a rounding of 2, the centre
        // gives -8 - 2 = -10.
        const float dx = std::abs(p.x - centre.x) - std::abs(b.x - centre.x) + r;
        const float dy = std::abs(p.y - centre.y) - std::abs(b.y - centre.y) + r;
        return Vec2{std::max(dx, 0.0f), std::max(dy, 0.0f)}.length() + std::min(std::max(dx, dy), 0.0f) - r;
    });
    return *this;
}

Image& Image::stroke(const Outline& points, float width, const Ink& ink) {
    Outline path;
    for (const Vec2& p : points) path.push_back(toPixels(p));
    const float half = toPixels(width) / 2;
    paintInside(path, half, ink, [&](Vec2 p) {
        float nearest = 1e9f;
        // A single point makes no segment and so paints nothing; pass it twice for a dot.
        for (size_t i = 1; i < path.size(); ++i)
            nearest = std::min(nearest, distanceToSegment(p, path[i - 1], path[i]));
        return nearest - half;
    });
    return *this;
}

Image& Image::shape(const Outline& corners, const Ink& ink, float rounding) {
    Outline polygon;
    for (const Vec2& p : corners) polygon.push_back(toPixels(p));
    const float r = toPixels(rounding);
    // Unlike in rect(), rounding grows the shape outwards by that much.
    paintInside(polygon, r, ink, [&](Vec2 p) { return distanceToPolygon(p, polygon) - r; });
    return *this;
}

Image& Image::stamp(const Image& other, int left, int top) {
    // Both pictures limit the loops: with `top` at -3, rows start at 3 in the stamp and 0 here.
    for (int y = std::max(0, -top); y < std::min(other.height_, height_ - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(other.width_, width_ - left); ++x) {
            layOver(pixel(left + x, top + y), other.pixel(x, y), other.pixel(x, y).a);
        }
    }
    return *this;
}

Image& Image::text(std::string_view words, Vec2 position, float size, const Ink& ink, const TextStyle& style) {
    const Lettering letters{words, style.font, toPixels(size), style.stretch, style.maxWidth * float(width_)};
    // The baseline lies half a capital's height below the position, as y runs downwards here.
    const Vec2 start = toPixels(position) + Vec2{-letters.width() * style.anchor, toPixels(size) / 2};
    const auto pass = [&](float thickening, const Ink& passInk) {
        letters.draw(start, thickening, [&](int x, int y, float coverage) { paintPixel(x, y, passInk, coverage); });
    };
    // The border goes first, so that the letters cover its inner part.
    if (style.outline > 0) pass(toPixels(style.outline), style.outlineColour);
    pass(0, ink);
    return *this;
}

Image Image::over(Colour background) const { return Image(width_, height_, background).stamp(*this, 0, 0); }

Outline placed(const Outline& outline, Vec2 centre, float scale) {
    Outline result;
    for (const Vec2& p : outline) result.push_back(centre + Vec2{p.x, -p.y} * scale);
    return result;
}

}  // namespace kit
