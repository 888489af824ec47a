// The catapult, whose arm the game hinges at (0, 0.0223, 0.0753) and loads 0.17 behind that.

#include "mkdisc/kit.h"

using namespace kit;

RECIPE(catapult) {
    const Paint timber = wood(0x9c6c40);
    const Mesh side = block({0.05, -0.02, -0.15}, {0.075, 0.01, 0.15}, timber) +
                      beam({0.062, 0, 0.02}, {0.062, 0.13, 0}, 0.02, timber) +
                      beam({0.062, 0, 0.14}, {0.062, 0.13, 0}, 0.016, timber) +
                      wheel(0.04, kIron, 4).turned(90).row(2, {0, 0, 0.2}).at(0.088, -0.01, -0.1);
    disc.model("models/medieval/catapult.dff",
               side.paired() + box(0.12, 0.02, 0.025, timber).row(2, {0, 0, 0.26}).at(0, -0.015, -0.13) +
                   rod({-0.07, 0.0223, 0.0753}, {0.07, 0.0223, 0.0753}, 0.016, kBone));
    disc.model("models/medieval/catapultarm.dff", beam({0, 0, 0.03}, {0, -0.035, -0.15}, 0.02, timber) +
                                                      dome(0.05, kIron, 8).pitched(180).twoSided().at(0, -0.01, -0.17));
}
