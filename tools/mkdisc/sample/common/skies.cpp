// Flat skies: a wide ceiling whose picture the game scrolls with the wind.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

// Paints a cloud picture from noise, strews stars over it if asked, and lays it on a wide glowing
// disk that faces down at the player. The name serves both the picture and the model file, so each
// sky needs its own.
void cloudCeiling(Disc& disc, const std::string& name, Colour air, Colour cloud, Colour lining, int stars = 0) {
    Image image(128, 128, [=](float u, float v) {
        // The scaling stretches the middle of the noise over the whole gradient: 0.2 gives 0,
        // plain air, and about 0.87 gives 1, full cloud.
        return gradient({air, air, lining, cloud, cloud}, 1.5f * clouds(u, v, 4) - 0.3f);
    });
    for (int i = 0; i < stars; ++i)
        image.dot({chance(i, 1), chance(i, 2)}, 0.002, Colour(0xfff4d8).withAlpha(0.3f + 0.7f * chance(i, 3)));
    disc.scenery("models/common/" + name + ".dff", disk(24, picture(name, image).tiled(7).glowing(), 8).inward());
}

}  // namespace

RECIPE(commonSkies) {
    cloudCeiling(disc, "daysky", 0x6ca4dc, 0xf8f8f0, 0xc0d8ec);
    cloudCeiling(disc, "dusksky", 0x484880, 0x8c6488, 0xe89870);
    cloudCeiling(disc, "nightsky", 0x101838, 0x303c64, 0x202850, 60);
    cloudCeiling(disc, "stormsky", 0x101828, 0x283448, 0x44546c);
}
