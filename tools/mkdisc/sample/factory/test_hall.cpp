// Level 14: the closed hall in which the doctor tries out his robot.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

// Builds the hall, its lighting, a ring of gems, and the separate lift, fan and light rays. The
// hall is square and centred on the origin: one wall's fittings and one edge of the shaft are made
// and then repeated by quarter turns, which fits only while both stay square. The lift takes its
// size from the same constant as the shaft.
constexpr float kHalf = 5, kHeight = 3, kShaft = 0.75, kShaftDepth = 1.2;
constexpr int kGirder = 0xc89038, kFurnace = 0xff8838, kGauge = 0x80f0d0;
constexpr Lighting kHallLight{0x646878, 0x585050, 0x383428, {0.55, 0.7, 0.45}, 0, 1800};

// One wall's fittings, for the wall at z = -kHalf. They keep close to it, out of the robot's way.
Mesh wallFittings() {
    const Mesh buttress = box(0.3, kHeight, 0.2, metal(kGirder)) + box(0.34, 0.5, 0.24, hazard().tiled(0.3));
    // The glowing panel is centred on its own middle, so it is raised by half its height to stand
    // on the floor behind the bars.
    const Mesh furnace = arch(1.1, 1, 0.12, 0.2, metal(kIron)) + panel(1.1, 1, glow(kFurnace, 3)).at(0, 0.5, 0.02) +
                         cylinder(0.025, 0.95, kIron, 4).at(-0.4, 0, 0.07).row(5, {0.2, 0, 0});
    const Mesh dial = (hoop(0.2, 0.03, kBrass, 10) + disk(0.2, glow(kGauge, 1.6), 10)).pitched(90) +
                      beam({0, 0, 0.02}, {0.1, 0.12, 0.02}, 0.02, kInk);
    const Mesh pipes = rod({-kHalf, 2.55, 0.12}, {kHalf, 2.55, 0.12}, 0.07, 0xb87048).row(2, {0, -0.2, 0});
    return (buttress.at(1.7, 0, 0.1).paired() + furnace + dial.at(3.3, 1.4, 0.04).paired() + pipes +
            gear(0.45, 10).at(0, 1.75, 0.06))
        .at(0, 0, -kHalf);
}

Mesh hall() {
    // The hall, the shaft under it and a recess above it. The shaft's top and the recess's open
    // underside lie exactly in the hall's floor and ceiling; shift one without the other and the
    // openings no longer meet.
    Mesh world = rooms({
        {{-kHalf, 0, -kHalf},
         {kHalf, kHeight, kHalf},
         checks(0x9098a0, 0x707888).tiled(2),
         metal(0x6c8890).tiled(1.2),
         metal(0x70707c)},
        {{-kShaft, -kShaftDepth, -kShaft}, {kShaft, 0, kShaft}, metal(kIron), hazard().tiled(0.5)},
        {{-1, kHeight, -1}, {1, kHeight + 0.4, 1}, kOpen, metal(kGirder), glow(0xe8f4ff)},
    });
    world += wallFittings().ring(4) + lamp(0xd8e8ff, 4.5).up(2);
    // Each strip runs from -0.95 to 0.75, past the shaft at one end only. After the quarter turns
    // each covers one corner, and none overlap. The height of 0.004 keeps them off the floor's own
    // plane.
    world += block({-kShaft - 0.2, 0, kShaft}, {kShaft, 0.004, kShaft + 0.2}, hazard().tiled(0.3)).ring(4);

    // The robot's pickups fall out of these.
    const Mesh chute =
        (taper(0.14, 0.24, 0.35, metal(kGirder), 8) + disk(0.12, glow(kGauge, 1.5), 8).pitched(180).up(-0.005));
    // The chutes are 0.35 tall, so from 2.65 they just reach the ceiling at 3.
    return world + chute.atEach({{1.5, 2.65, 2}, {-1.5, 2.65, 2}, {1.5, 2.65, -2}, {-1.5, 2.65, -2}});
}

}  // namespace

RECIPE(level14) {
    disc.world("models/factory/testhall.bsp", hall(), kHallLight);
    // Twelve gems, 30 degrees apart, at 3.6 from the middle: outside the shaft and well short of
    // the walls at 5.
    disc.scatter("scriptC/level14/place.tom", "grngem", circle({0, 2, 0}, 3.6, 12));

    // Lowered by its own thickness, so the deck's top is at the lift's origin and lies flush with
    // the floor when that is at 0.
    const Mesh deck = box(2 * kShaft, 0.08, 2 * kShaft, metal(0xa0a8b4).tiled(0.5)).up(-0.08).divided(0.8);
    disc.scenery("models/factory/testhall/lift.dff", deck + hoop(0.6, 0.012, glow(kFurnace), 16),
                 unshadowed(kDaylight));
    // A blade runs from 0.125 to 0.875 out from the axis; the hub's radius of 0.18 hides the inner
    // ends.
    const Mesh blade = box(0.34, 0.015, 0.75, kIron).rolled(20).at(0, 0, 0.5);
    disc.model("models/factory/testhall/fan.dff", blade.ring(5) + sphere(0.18, kBrass, 8));

    const Image shaft(8, 32, [](float, float v) { return blend(Colour(0x586470), Colour(0x000000), v); });
    // The panel is centred, so raising it by half the hall's height makes it reach from floor to
    // ceiling.
    const Mesh rays = panel(0.35, kHeight, picture("testhall_ray", shaft).glowing()).twoSided().up(kHeight / 2);
    disc.model("models/factory/testhall/fanbeam.dff", rays.ring(7, 0.8));
}
