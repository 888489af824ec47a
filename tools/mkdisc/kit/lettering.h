// A line of text turned into pixels, for Image::text.
#pragma once

#include <string>

#include "mkdisc/kit/image.h"

namespace kit {

class Lettering {
public:
    // Sizes are pixels. Text wider than `maxWidth` is squeezed to it.
    Lettering(std::string_view utf8, Font font, float capitalHeight, float stretch, float maxWidth);

    float width() const { return width_; }

    // `start` is the left end of the baseline. Letters grow by `thickening` on every side.
    void draw(Vec2 start, float thickening, const std::function<void(int x, int y, float coverage)>& plot) const;

private:
    std::u32string letters_;
    Font font_;
    Vec2 scale_;  // pixels to a font unit
    float width_ = 0.0f;
};

}  // namespace kit
