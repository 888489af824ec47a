// The steel spider. Its origin is the middle of its body, and it faces -z.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

// Builds the spider's rig and its clips. The rig is a body with a hinged abdomen and pairs of legs
// named by number; the motions loop over the same count and the same names, so legs can be added
// here without touching them. The recipe sums these small motions into the game's clips.
constexpr int kLegPairs = 4;
constexpr int kEye = 0x50b0ff;

std::string legName(int pair) { return "leg" + std::to_string(pair); }

Rig spiderRig() {
    const Mesh abdomen = egg(0.05, 0.042, 0.062, kSteel, 8) + torus(0.046, 0.007, glow(kEye), 8).pitched(90);
    const Mesh eyes = sphere(0.013, glow(kEye), 6).at(0, 0.008, -0.058) +
                      sphere(0.007, glow(kEye), 4).at(0.02, 0.014, -0.048).paired();
    const Mesh fangs = spike({0.013, -0.012, -0.05}, {0.006, -0.035, -0.075}, 0.007, kBrass, 4).paired();

    Rig rig;
    // The front part ends at z 0.022 and the abdomen begins at 0.003. Its hinge at 0.015 lies
    // where the two overlap, so they stay joined as it swings.
    rig.limb("body", "root", {}, egg(0.036, 0.028, 0.042, kIron, 8).at(0, 0, -0.02) + eyes + fangs)
        .limb("abdomen", "body", {0, 0, 0.015}, abdomen.at(0, 0.02, 0.065));
    for (int pair = 0; pair < kLegPairs; ++pair) {
        // The pairs point 40, 73, 106 and 139 degrees away from straight ahead: the first two
        // reach forwards, the others back.
        const Vec out{sine(40 + 33 * pair), 0, -cosine(40 + 33 * pair)};
        const Vec hip = out * 0.028f + Vec{0, 0, -0.015};
        const Vec knee = hip + out * 0.06f + Vec{0, 0.045, 0};
        // The foot is 0.042 below the hip while the knee is 0.045 above it, which gives the leg
        // its arch.
        const Vec foot = hip + out * 0.125f + Vec{0, -0.042, 0};
        rig.pair(
            legName(pair), "body", hip,
            rod(hip, knee, 0.006, kSteel, 4) + sphere(0.01, kBrass, 4).at(knee) + spike(knee, foot, 0.007, kSteel, 4));
    }
    return rig;
}

// Neighbouring legs, and the two of a pair, move in turn.
Motion legs(float stride, float lift, int steps) {
    Motion motion;
    for (int pair = 0; pair < kLegPairs; ++pair) {
        // Pairs 0 and 2 start at phase 0, pairs 1 and 3 half a swing later.
        const float phase = 0.5f * float(pair % 2);
        motion = motion + swing(legName(pair) + "L", {0, stride, lift}, steps, phase) +
                 swing(legName(pair) + "R", {0, stride, lift}, steps, phase);
    }
    return motion;
}

Motion curled(float degrees) {
    Motion motion;
    for (int pair = 0; pair < kLegPairs; ++pair) motion = motion + hold(legName(pair), {0, 0, -degrees});
    return motion;
}

}  // namespace

RECIPE(steelSpider) {
    const Rig rig = spiderRig();
    const Motion breathing = swing("abdomen", {7, 0, 0}, 2);
    // The swings are added to the curl, so the legs paddle about a pose already drawn in by 25
    // degrees. Both thread clips use it, and a change here alters the two alike.
    const Motion dangling = curled(25) + legs(8, 14, 2);
    disc.model("models/factory/baddies/spider/spider.dff", rig);
    disc.clips("models/factory/baddies/spider", rig,
               {{"spdrdeth", curled(60)},
                {"spdrhit", swing("body", {0, 0, 20}, 2), 0.5},
                {"spdridl1", breathing, 2},
                {"spdridl2", breathing + swing("leg0", {0, 10, 20}, 3), 2},
                {"spdrwalk", legs(16, 8, 4) + swing("abdomen", {0, 6, 0}, 4), 2},
                {"spider", breathing, 2},
                {"spiderup", dangling},
                {"spiderdn", dangling},
                {"spdrattk", hold("body", {15, 0, 0}) + hold("leg0", {0, 0, 45}) + swing("abdomen", {12, 0, 0}, 4)}});
}
