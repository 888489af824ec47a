// Gems, the jar that pickups come in, and what floats in it.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

// Each worth has its own cut as well as its own colour.
Mesh brilliant(float radius, const Paint& paint, int sides) {
    return lathe({{0, -1.1}, {1, 0.25}, {0.6, 0.75}, {0, 0.75}}, paint, sides).faceted().scaled(radius);
}

// The game stands the magnet and the arrow up by tipping them back, so they lie along +z.
Mesh magnet() {
    const Path bend =
        curve({{-0.018, 0.008, 0}, {-0.017, -0.012, 0}, {0, -0.025, 0}, {0.017, -0.012, 0}, {0.018, 0.008, 0}}, 9);
    return (tube(bend, 0.008, 0xe03838) + rod({0.018, 0.007, 0}, {0.018, 0.025, 0}, 0.0085, kSteel).paired())
        .pitched(90);
}

}  // namespace

RECIPE(commonPickups) {
    disc.model("models/common/grngem.dff", crystal(0.024, 0.07, 0x40e868));
    disc.model("models/common/blugem.dff",
               lathe({{0, -0.04}, {0.022, -0.018}, {0.022, 0.018}, {0, 0.04}}, 0xc0e8ff, 5).faceted());
    disc.model("models/common/redgem.dff", brilliant(0.033, 0xff3850, 6));
    disc.model("models/common/yellgem.dff", brilliant(0.04, 0xffdc40, 8));

    const Outline jar{{0, -0.058}, {0.036, -0.054}, {0.054, -0.025}, {0.054, 0.02}, {0.034, 0.048}, {0.032, 0.056}};
    disc.model("models/common/jar.dff", lathe(jar, 0xc0e4ff, 10) + cylinder(0.038, 0.014, glow(0xffe090), 8).up(0.054));
    disc.model("models/common/iceball.dff",
               sphere(0.125, 0xb0e4ff, 6).rough(0.012) + cone(0.04, 0.17, 0xf0faff, 4).pitched(90).ring(3));
    disc.model("models/common/magnet.dff", magnet());
    disc.model(
        "models/common/arrow.dff",
        (cone(0.028, 0.03, glow(0xffffff), 6) + cylinder(0.012, 0.026, glow(0xffffff), 6).up(-0.026)).pitched(90));
}
