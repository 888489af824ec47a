// What moves in and around the house, and the pelican who lives behind the bookcase.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

Mesh clockHand(float length, float width) {
    // The origin is where the hand turns: the point reaches the full length above it, and a short
    // tail of twice the width lies below.
    return cutout({{0, -width * 2}, {width, 0}, {0, length}, {-width, 0}}, 0.002, kInk);
}

Rig pelicanRig() {
    const int feathers = 0xf4f0e8, bill = 0xf0a840;
    const Mesh eye = sphere(0.006, kInk, 5).at(0.018, 0.158, 0.055);
    // The legs are on the root and the body on the hips, so the feet stay put if the hips are
    // moved. The jaw hangs on the head and goes with it when he pecks.
    return Rig()
        .limb("hips", "root", {0, 0, 0},
              egg(0.055, 0.06, 0.08, feathers) + spike({0, 0, -0.06}, {0, 0.03, -0.13}, 0.03, feathers))
        .add("root", (rod({0.025, -0.04, 0}, {0.025, -0.118, 0}, 0.005, bill) +
                      box(0.035, 0.005, 0.045, bill).at(0.025, -0.12, 0.012))
                         .paired())
        .pair("wing", "hips", {0.045, 0.03, 0.03}, egg(0.012, 0.04, 0.07, 0x98a0b0, 8).at(0.055, 0.005, -0.015))
        .limb("head", "hips", {0, 0.04, 0.04},
              horn(curve({{0, 0.03, 0.045}, {0, 0.09, 0.025}, {0, 0.145, 0.04}}, 5), 0.025, 0.016, feathers) +
                  sphere(0.025, feathers, 8).at(0, 0.15, 0.042) + eye.paired() +
                  spike({0, 0.15, 0.06}, {0, 0.135, 0.17}, 0.012, bill))
        .limb("jaw", "head", {0, 0.14, 0.055}, egg(0.012, 0.018, 0.05, 0xf08860, 8).at(0, 0.125, 0.105));
}

}  // namespace

RECIPE(houseFittings) {
    // It hangs from the origin, about which it can swing. The bob reaches up to -0.348 and so
    // covers the end of the rod at -0.36.
    disc.model("models/house/pendulum.dff",
               rod({0, 0, 0}, {0, -0.36, 0}, 0.004, kBrass) + egg(0.032, 0.032, 0.008, kGold).up(-0.38));
    disc.model("models/house/hourhand.dff", clockHand(0.055, 0.009));
    disc.model("models/house/minutehand.dff", clockHand(0.085, 0.006));

    // Shots count near its origin.
    disc.scenery("models/house/bookcase.dff", bookshelf(0.4, 0.64).up(-0.33), kIndoors);

    // Moved by half its width, so that one edge lies on the origin and the shutter turns about
    // that edge.
    disc.scenery("models/house/shutter.dff", box(0.24, 0.6, 0.02, planks(0x5878a8)).at(0.12, 0, 0), kMoonlight);
    disc.scenery(
        "models/house/swing.dff",
        rod({0.14, 0, 0}, {0.14, -0.8, 0}, 0.006, kBone, 4).paired() + box(0.34, 0.02, 0.13, planks()).up(-0.82),
        kMoonlight);
}

RECIPE(pelican) {
    const std::string folder = "models/critters/pelican/";
    const Rig rig = pelicanRig();
    // The held 14 is the middle of the swing, so the jaw goes between 0 and 28 and is never pushed
    // up into the bill.
    const Motion clatter = swing("jaw", {14, 0, 0}, 6) + hold("jaw", {14, 0, 0});
    disc.model(folder + "pelican.dff", rig);
    // The empty key at 0.6 keeps the head still for more than half of the clip; without it the
    // peck would be a slow nod from the start.
    disc.clips(folder, rig,
               {{"pcnpeck1", turns("head", {{0.6, {}}, {0.7, {65, 0, 0}}, {0.85, {}}}), 3},
                {"pcnlook1", swing("head", {0, 55, 0}), 2.5},
                {"pcntalk1", clatter + swing("head", {8, 0, 6}, 2), 2},
                {"pcntalk2", clatter + turns("wing", {{0.2, {0, -50, 30}}, {0.8, {0, -50, 30}}}), 2}});
}
