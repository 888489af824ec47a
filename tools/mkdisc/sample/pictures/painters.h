// The pictures that the game's sprite tables name. sprites.cpp puts each where its table says.
#pragma once

#include <map>
#include <string>

#include "mkdisc/kit/image.h"

using Painters = std::map<std::string, std::function<kit::Image()>, std::less<>>;

Painters effectPainters();
Painters thingPainters();
Painters hudPainters();
Painters screenPainters();
Painters fontPainters();

// A particle that is drawn as a triangle shows only the part of its picture between (0.5, 0.134), (0, 1) and (1, 1).
inline constexpr int kTriangleArt = 74;
inline kit::Image forTriangle(const kit::Image& art) { return kit::Image(128, 128).stamp(art, 27, 54); }

// A soft one that some effects draw as a triangle and others as a square sits between the two middles.
inline constexpr int kEitherArt = 42;
inline kit::Image forEither(const kit::Image& art) { return kit::Image(64, 64).stamp(art, 11, 20); }
