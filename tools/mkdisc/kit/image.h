// Painting. Positions are fractions of the picture: (0, 0) is the top left and (1, 1) the bottom right.
// Radii, widths and text sizes are fractions of its height.
#pragma once

#include <functional>
#include <string_view>

#include "mkdisc/kit/colour.h"

namespace kit {

using Painter = std::function<Colour(float u, float v)>;

// A flat colour or a painter, for the drawing calls.
struct Ink {
    Painter at;

    Ink(int rgb) : Ink(Colour(rgb)) {}
    Ink(Colour colour) : at([colour](float, float) { return colour; }) {}
    template <std::invocable<float, float> F>
    Ink(F painter) : at(painter) {}
};

enum class Font { Plain, Title };

struct TextStyle {
    Font font = Font::Plain;
    float maxWidth = 1.0f;  // longer text is squeezed
    float outline = 0.0f;   // width of a border around the letters
    Colour outlineColour = 0x000000;
    float anchor = 0.5f;   // 0 starts the text at the position, 0.5 centres it there, 1 ends it there
    float stretch = 1.0f;  // of the letters' width
};

class Image {
public:
    Image(int width, int height, const Ink& ink = kClear);

    int width() const { return width_; }
    int height() const { return height_; }
    Colour& pixel(int x, int y) { return pixels_[y * width_ + x]; }
    const Colour& pixel(int x, int y) const { return pixels_[y * width_ + x]; }

    // Each of these paints over what is there, with smooth edges.
    Image& fill(const Ink& ink);
    Image& dot(Vec2 centre, float radius, const Ink& ink);
    Image& ring(Vec2 centre, float radius, float width, const Ink& ink);
    Image& halo(Vec2 centre, float radius, Colour colour);  // fades out towards the radius
    Image& rect(Vec2 from, Vec2 to, const Ink& ink, float rounding = 0);
    Image& stroke(const Outline& points, float width, const Ink& ink);
    Image& shape(const Outline& corners, const Ink& ink, float rounding = 0);
    Image& stamp(const Image& other, int left, int top);

    // UTF-8 text whose capitals are `size` high, with their middle at the position's height.
    Image& text(std::string_view words, Vec2 position, float size, const Ink& ink, const TextStyle& style = {});

    // The picture laid over a solid colour.
    Image over(Colour background) const;

private:
    Vec2 toPixels(Vec2 p) const { return {p.x * float(width_), p.y * float(height_)}; }
    float toPixels(float length) const { return length * float(height_); }
    void paintPixel(int x, int y, const Ink& ink, float coverage);

    // Paints where `distance` (in pixels, from a point in pixels) is negative, within `margin` of the points.
    void paintInside(const Outline& points, float margin, const Ink& ink, const std::function<float(Vec2)>& distance);

    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

// An outline scaled and put at a place in a picture, with its y turned downwards.
Outline placed(const Outline& outline, Vec2 centre, float scale = 1);

}  // namespace kit
