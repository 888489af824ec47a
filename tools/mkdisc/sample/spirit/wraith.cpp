// The wraith: a hooded rag of a ghost with a cold lamp for a face. It has no clips, and its origin is its middle.

#include "mkdisc/kit.h"

using namespace kit;

RECIPE(wraith) {
    constexpr int kShroud = 0x78a8b8, kRags = 0x507888;
    const Path spine = curve({{0, 0.02, 0.02}, {0, -0.03, -0.03}, {0, -0.05, -0.11}, {0, -0.02, -0.2}}, 7);
    const Mesh hood = egg(0.045, 0.05, 0.05, kShroud, 6).turned(30) +
                      spike({0, 0.02, -0.01}, {0, 0.075, -0.08}, 0.034, kShroud) +
                      egg(0.032, 0.036, 0.02, kInk, 6).turned(30).at(0, -0.003, 0.036) +
                      egg(0.009, 0.006, 0.005, glow(0xa0ffd0), 4).rolled(25).at(0.014, 0.004, 0.054).paired();
    const Mesh arm =
        horn({{0.03, 0, 0.01}, {0.075, -0.015, 0.04}, {0.08, -0.005, 0.09}}, 0.018, 0.01, kShroud) +
        spike({0, 0, 0.004}, {0, 0.035, 0.014}, 0.004, kBone, 3).ring(3).pitched(90).at(0.08, -0.005, 0.085) +
        spike({0.065, -0.015, 0.03}, {0.085, -0.07, -0.05}, 0.016, kRags, 4) +
        spike({0.02, -0.035, -0.02}, {0.045, -0.085, -0.13}, 0.02, kRags, 4);
    disc.model("models/spirit/wraith.dff", hood.at(0, 0.05, 0.03) + horn(spine, 0.048, 0.003, kShroud) + arm.paired());
}
