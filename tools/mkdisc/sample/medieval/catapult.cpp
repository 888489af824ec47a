// The catapult, whose arm the game hinges at (0, 0.0223, 0.0753) and loads 0.17 behind that.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

// A small iron wheel facing +z: a rim of few sides is plenty at this size.
Mesh ironWheel(float radius) {
    const Mesh spoke = tube({{0, 0, -radius}, {0, 0, radius}}, radius * 0.045f, kIron, 3);
    return (torus(radius, radius * 0.07f, kIron, 8, 3) + spoke + spoke.turned(90) +
            cylinder(radius * 0.16f, radius * 0.24f, kBrass, 4).centred())
        .pitched(90);
}

}  // namespace

RECIPE(catapult) {
    const Paint timber = wood(0x9c6c40);
    const Mesh side = block({0.05, -0.02, -0.15}, {0.075, 0.01, 0.15}, timber) +
                      beam({0.062, 0, 0.02}, {0.062, 0.13, 0}, 0.02, timber) +
                      beam({0.062, 0, 0.14}, {0.062, 0.13, 0}, 0.016, timber) +
                      ironWheel(0.04).turned(90).row(2, {0, 0, 0.2}).at(0.088, -0.01, -0.1);
    disc.model("models/medieval/catapult.dff",
               side.paired() + box(0.12, 0.02, 0.025, timber).row(2, {0, 0, 0.26}).at(0, -0.015, -0.13) +
                   rod({-0.07, 0.0223, 0.0753}, {0.07, 0.0223, 0.0753}, 0.016, kBone, 5));
    disc.model("models/medieval/catapultarm.dff", beam({0, 0, 0.03}, {0, -0.035, -0.15}, 0.02, timber) +
                                                      dome(0.05, kIron, 8).pitched(180).twoSided().at(0, -0.01, -0.17));
}
