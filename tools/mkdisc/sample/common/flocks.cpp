// Flock creatures. They have no bones: the game beats raised wings by stretching the model up and down.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

// Too thin to show their edges: only their faces are kept.
Mesh sheet(const Outline& outline, const Paint& paint) {
    // The flat faces lie at y = 0 and y = 0.002, a full 0.001 from the middle plane, and pass the
    // test; the middles of the edge faces lie nearer and are dropped. The numbers in the test
    // follow from the thickness, so they must change with it.
    return prism(outline, 0.002, paint).where([](Vec p) { return std::abs(p.y - 0.001f) > 0.0009f; });
}

// The outline is (outwards, forwards).
Mesh wings(const Outline& outline, const Paint& paint) { return sheet(outline, paint).rolled(28).paired(); }

// The eye is placed to one side before paired() mirrors it, so the position given must already be
// off the middle line.
Mesh eyes(const Vec& left, const Paint& paint) { return crystal(0.003, 0.006, paint, 3).at(left).paired(); }

}  // namespace

RECIPE(commonFlocks) {
    disc.model(
        "models/common/bat.dff",
        egg(0.01, 0.008, 0.018, 0x584060, 5) + eyes({0.004, 0.002, 0.016}, glow(0xffd860)) +
            wings(
                {{0, 0.01}, {0.03, 0.022}, {0.062, 0}, {0.042, -0.003}, {0.032, -0.016}, {0.018, -0.008}, {0, -0.014}},
                0x74507c));
    disc.model("models/common/crow.dff", egg(0.012, 0.009, 0.03, 0x303048, 5) +
                                             spike({0, 0, 0.025}, {0, 0, 0.046}, 0.005, kGold, 3) +
                                             sheet({{0, -0.02}, {0.014, -0.055}, {-0.014, -0.055}}, 0x303048) +
                                             wings({{0, 0.014}, {0.04, 0.02}, {0.078, -0.012}, {0, -0.014}}, 0x404460));
    // The lift takes the finished rat as one and brings its origin down to its feet: the body
    // reaches 0.013 below its own middle, so 0.002 below the origin afterwards.
    disc.model(
        "models/common/rat.dff",
        (egg(0.014, 0.013, 0.026, 0x887870, 6) + spike({0, 0.002, 0.016}, {0, -0.003, 0.046}, 0.01, 0x887870, 5) +
         crystal(0.006, 0.012, 0xe0a0a0, 4).at(0.009, 0.013, 0.02).paired() + eyes({0.005, 0.004, 0.031}, kInk) +
         horn({{0, 0, -0.022}, {0.005, -0.005, -0.045}, {-0.004, -0.006, -0.07}}, 0.003, 0, 0xe0a0a0, 3))
            .up(0.011));
    // The tail is drawn along +x and turned(90) swings it to -z, away from the eyes. It begins
    // 0.02 back, inside a body that reaches 0.028, so no gap shows.
    disc.model("models/common/fish.dff",
               egg(0.008, 0.014, 0.028, 0xf08838, 6) + eyes({0.005, 0.003, 0.018}, kInk) +
                   cutout({{0.02, 0}, {0.048, 0.016}, {0.042, 0}, {0.048, -0.016}}, 0.002, 0xffd070).turned(90));
}
