// The stock patterns behind Paint, and the textures made of paints.
#pragma once

#include <cstdint>

#include "mkdisc/kit/paint.h"

namespace kit {

// A picture of at most 256 colours.
struct Indexed {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;
    std::vector<RwRGBA> palette;
};

// A tiling relief without colours of its own: painted once, and given a palette for each pair of colours.
struct Pattern {
    struct Texel {
        float shade = 1.0f;
        float second = 0.0f;  // how much of the second colour
    };

    Pattern(const char* name, Texel (*paintTexel)(float u, float v));
    Indexed coloured(Colour first, Colour second) const;

    const char* name;
    std::vector<std::uint8_t> indices;
};

// Entry 0 is transparent black and entry 255 is unused, as the game's colour keys expect.
Indexed palettise(const Image& image);

std::string textureName(const Paint& paint);
Indexed textureOf(const Paint& paint);

}  // namespace kit
