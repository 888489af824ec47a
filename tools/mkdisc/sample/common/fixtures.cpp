// Small things that any level may place: spouts, bottles, the villain's door and the archers' arrow.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

Mesh spout() {
    const Outline crater{{0.2, -0.12}, {0.14, -0.02}, {0.085, 0.05}, {0.06, 0.05}, {0.045, 0}};
    return lathe(crater, lava(0x38181a, 0xe86018).tiled(0.3), 9).rough(0.008) +
           disk(0.062, glow(0xffc038), 9).up(0.025);
}

// Centred, so that its bounding sphere is no larger than it has to be.
Mesh bottle() {
    const Outline glass{{0, 0}, {0.024, 0}, {0.026, 0.075}, {0.009, 0.105}, {0.009, 0.14}, {0, 0.14}};
    // A band round the glass, and a cork that stands on its mouth.
    const Mesh label = lathe({{0.027, 0}, {0.027, 0.035}}, stripes(0xd83c3c, 0xfaf0dc), 6).up(0.025);
    const Mesh cork = lathe({{0.007, 0}, {0.007, 0.01}, {0, 0.01}}, 0xc89860, 5).up(0.14);
    return (lathe(glass, 0x48b878, 6) + label + cork).up(-0.075);
}

// The panel that closes towards +x. Half of a green eye looks out of that edge, on both faces.
Mesh doorPanel() {
    const Outline eye{{0.25, 0.02}, {0.25, 0.26}, {0.12, 0.23}, {0.02, 0.14}, {0.12, 0.05}};
    const Outline pupil{{0.25, 0.04}, {0.25, 0.24}, {0.215, 0.14}};
    const Mesh rivet = sphere(0.012, kBrass, 5).where([](Vec p) { return p.z > 0; });  // its back is in the band
    const Mesh band = box(0.5, 0.05, 0.075, kIron) + rivet.at(-0.18, 0.025, 0.038).row(4, {0.12, 0, 0});
    return box(0.5, 1, 0.06, metal(0x54406c)).up(-0.5) + band.up(-0.36).row(2, {0, 0.72, 0}) +
           cutout(eye, 0.07, glow(0x70f060)) + cutout(pupil, 0.08, kInk);
}

// It points along +z from its middle.
Mesh bowArrow() {
    const Mesh feather = cutout({{0, -0.06}, {0.011, -0.066}, {0.011, -0.045}, {0, -0.034}}, 0.001, 0xe04838);
    return (rod({0, -0.06, 0}, {0, 0.045, 0}, 0.0022, 0xd8b078, 5) + cone(0.007, 0.022, kSteel, 4).up(0.043) +
            feather.ring(3))
        .pitched(90);
}

}  // namespace

RECIPE(commonFixtures) {
    disc.model("models/common/spout.dff", spout());
    disc.model("models/common/bottle.dff", bottle());
    disc.model("models/common/vrdoor1.dff", doorPanel());
    disc.model("models/common/vrdoor2.dff", doorPanel().mirrored());
    disc.model("models/common/bowarrow.dff", bowArrow());
}
