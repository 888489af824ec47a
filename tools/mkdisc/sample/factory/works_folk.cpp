// The professor, and what his monster maker has made: wasps and iron skeletons.

#include "mkdisc/kit.h"
#include "mkdisc/sample/cast/faces.h"
#include "mkdisc/sample/factory/heads.h"
#include "mkdisc/sample/factory/works_style.h"

using namespace kit;
using factory::plainBiped;
using namespace works;

namespace {

// Builds the professor, the wasps with their queen and pipes, and the iron skeleton with the
// pieces it falls into. The two who walk are made at height 1, dressed in those measures, then
// scaled and last lowered so that the origin is at the waist. The wasps have no rig: body, wings
// and legs are separate models, and the queen's are the same shapes enlarged. Parts used twice,
// such as the blaster and the bone, are made once.
const std::string kWasps = "models/factory/baddies/wasp/";
const std::string kSkeleton = "models/factory/baddies/skeleton";

constexpr int kWaspYellow = 0xffd030, kWingBlue = 0xa8d0f0, kGunmetal = 0xa8b0c0, kEmber = 0xff5030;

// The origin of those who stand is this far above their feet.
constexpr float kWaistHeight = 0.15;

Mesh waspBody() {
    Mesh sting = spike({0, -0.012, -0.07}, {0, -0.035, -0.105}, 0.007, kSteel, 4);
    const float bands[] = {0.018, 0.026, 0.027, 0.022, 0.014};
    // Five bands, yellow and dark by turns, each 0.013 further back and 0.003 lower. The last is
    // at y -0.012, z -0.07, exactly where the sting begins, so that the two join.
    for (int i = 0; i < 5; ++i) {
        sting += egg(bands[i], bands[i], 0.013, i % 2 ? kInk : kWaspYellow, 6)
                     .at(0, -0.003f * float(i), -0.018f - 0.013f * float(i));
    }
    const Mesh eyeAndFeeler = sphere(0.011, glow(0xff4030), 5).at(0.012, 0.008, 0.047) +
                              spike({0.005, 0.018, 0.04}, {0.02, 0.045, 0.06}, 0.002, kInk, 3);
    return sting + egg(0.02, 0.02, 0.024, kIron, 6).at(0, 0, 0.008) + sphere(0.018, kWaspYellow, 6).at(0, 0.003, 0.04) +
           eyeAndFeeler.paired();
}

// The left one.
Mesh waspWing() {
    // A single flat face, seen from above and below, so it needs both sides. The right wing is a
    // mirror image made by the callers.
    return face({{0.008, 0.02, 0.012}, {0.06, 0.04, 0.012}, {0.095, 0.048, -0.018}, {0.05, 0.034, -0.026}},
                glow(kWingBlue))
        .twoSided();
}

Mesh waspLegs() {
    // Three copies of the one leg, 0.012 apart along the body.
    return tube({{0.012, -0.012, 0}, {0.03, -0.025, 0.004}, {0.024, -0.055, 0}}, 0.003, glow(kBone), 3)
        .row(3, {0, 0, 0.012});
}

// Its mouth is towards +z, and its flange 0.2 behind its origin.
Mesh waspPipe() {
    const Mesh pipe =
        lathe({{0.16, -0.2}, {0.16, -0.16}, {0.1, -0.16}, {0.1, 0}, {0.16, 0.1}, {0.13, 0.1}}, 0x60d0c8, 10);
    return (pipe + cylinder(0.11, 0.06, hazard().tiled(0.15), 10).up(-0.1) + disk(0.135, glow(0xffc030), 10).up(0.095))
        .pitched(90);
}

Mesh brokenPipe() {
    // The first three points are those of waspPipe, so the flange of the broken pipe fits where
    // the whole one stood. The dark disk closes the stump at -0.1, and the ring of spikes makes
    // the torn edge.
    const Mesh stump =
        lathe({{0.16, -0.2}, {0.16, -0.16}, {0.1, -0.16}, {0.1, -0.1}}, 0x60483c, 10) + disk(0.1, kInk, 10).up(-0.1);
    return (stump + spike({0, -0.11, 0.09}, {0, -0.02, 0.14}, 0.035, 0x60483c, 3).ring(5)).pitched(90);
}

// The biped's skull in fewer sides, for a head of radius 1 centred on the origin.
Mesh ironSkull(Colour eyes) {
    // The glowing eyes reach z 0.98 and their sockets 0.94, so the glow stands slightly in front
    // of the dark and is not swallowed by it.
    return egg(0.95, 0.85, 0.95, kBone, 8).up(0.15) + box(0.9, 0.4, 0.7, kBone).at(0, -0.65, 0.4) +
           egg(0.29, 0.3, 0.16, kInk, 5).at(0.35, 0.08, 0.78).paired() +
           egg(0.19, 0.12, 0.1, glow(eyes), 5).rolled(16).at(0.33, 0.08, 0.88).paired() +
           cone(0.12, 0.2, kInk, 3).at(0, -0.35, 0.8);
}

}  // namespace

RECIPE(professor) {
    Rig rig = plainBiped({.height = 1,
                          .girth = 0.95,
                          .headSize = 1.1,
                          .shirt = cloth(0xf8f8f0),
                          .trim = kVerdigris,
                          .robe = cloth(0xf8f8f0),
                          .eyes = 0x3868b8,
                          .hair = kBone,
                          .beard = kBone});
    const Mesh goggle = hoop(0.05, 0.016, kBrass, 8) + disk(0.045, glow(0x90e8ff), 8);
    const Mesh tuft = spike({0.13, 0.9, -0.03}, {0.3, 1.02, -0.05}, 0.07, kBone, 5) +
                      spike({0.14, 0.85, -0.04}, {0.31, 0.86, -0.07}, 0.06, kBone, 5);
    // The order matters: the goggles and bow tie are placed on a figure of height 1, and the
    // lowering follows the scaling. Done before it, the 0.15 would shrink to 0.048 and the feet
    // would not be at the floor.
    rig.add("head", (goggle.pitched(50).at(0.06, 0.97, 0.125) + tuft).paired())
        .add("chest",
             cutout({{-0.07, -0.03}, {0, 0}, {0.07, -0.03}, {0.07, 0.03}, {0, 0.005}, {-0.07, 0.03}}, 0.02, 0xd03848)
                 .at(0, 0.66, 0.11))
        .pin("handL", 17)
        .pin("handR", 26)
        .scale(0.32)
        .move({0, -kWaistHeight, 0});

    const Motion fretting =
        idle() + hold("arm", {-20, -25, 0}) + hold("fore", {-75, -25, 0}) + swing("head", {0, 20, 0});
    // The arms are out by 0.7 of the clip, 0.84 of 1.2, and the equal key at the end keeps them
    // there.
    const Motion offering = turns("arm", {{0.7, {-72, 0, 8}}, {1, {-72, 0, 8}}});
    disc.model("models/factory/npcs/prof/prof.dff", rig);
    disc.clips("models/factory/npcs/prof", rig,
               {{"idle", fretting, 3},
                {"talk01", talk().repeated(2), 3},
                {"talk02", idle() + chatter(9) + strike("arm", {-20, 0, 120}), 3},
                {"talk03", idle() + chatter(9) + strike("armL", {-95, 35, 0}), 3},
                {"give", offering, 1.2}});
    // The dark stripe is deeper than the card, 0.006 against 0.004, so it shows on both faces.
    disc.model("models/factory/works/card.dff", box(0.075, 0.05, 0.004, 0x50d8b0).centred() +
                                                    box(0.075, 0.01, 0.006, kInk).up(0.008) +
                                                    gear(0.012, 6, kGold).at(0.02, -0.01, 0));
}

RECIPE(wasps) {
    constexpr float kBig = 3.5;
    disc.model(kWasps + "wasp.dff", waspBody());
    // The small wasp's wings are one model, both together, while the queen's are separate files
    // for left and right, as are her legs.
    disc.model(kWasps + "wings.dff", waspWing().paired());
    disc.model(kWasps + "pipe.dff", waspPipe());
    disc.model(kWasps + "broken.dff", brokenPipe());
    // The crown is sized to the small wasp's head, which has a radius of 0.018, and then grows
    // with the body; it must be added before the enlarging.
    disc.model(kWasps + "queen.dff",
               (waspBody() + hat(Hat::Crown, kGold).scaled(0.014).at(0, 0.01, 0.04)).scaled(kBig));
    disc.model(kWasps + "wingl.dff", waspWing().scaled(kBig));
    disc.model(kWasps + "wingr.dff", waspWing().mirrored().scaled(kBig));
    disc.model(kWasps + "legsl.dff", waspLegs().scaled(kBig));
    disc.model(kWasps + "legsr.dff", waspLegs().mirrored().scaled(kBig));
}

RECIPE(ironSkeleton) {
    // Made in the measures of a figure of height 1, running down from the wrist, and put on both
    // hands below.
    const Mesh blaster = rod({0, 0.05, 0}, {0, -0.16, 0}, 0.055, kBrass) + sphere(0.04, glow(0xf0f030), 5).up(-0.17);
    Rig rig = biped({.height = 1,
                     .girth = 0.7,
                     .skin = kGunmetal,
                     .shirt = kIron,
                     .trousers = kGunmetal,
                     .boots = kIron,
                     .trim = kCopper,
                     .head = Head::Skull,
                     .eyes = kEmber});
    // The blasters hide the hands, and the skull sits where the biped's would.
    constexpr float kSkull = 0.15;
    // Three ribs at heights 0.5, 0.56 and 0.62. The gear is turned to face backwards before it is
    // moved to the back.
    rig.add("chest", hoop(0.115, 0.018, kGunmetal, 8, 3).row(3, {0, 0.06, 0}).up(0.5) +
                         mountedGear(0.09, 6).turned(180).at(0, 0.58, -0.13))
        .replace("head", ironSkull(kEmber).scaled(kSkull).at(0, 0.95f * kSkull, 0.01))
        .replace("handL", blaster)
        .replace("handR", blaster)
        .pin("handR", 13)
        .pin("handL", 20)
        .scale(0.34)
        .move({0, -kWaistHeight, 0});

    // The game plays the walk only once on the way to each waypoint, so it has strides enough for the longest.
    const Motion armsOut = hold("arm", {-95, 0, 0});
    disc.model(kSkeleton + "/skeleton.dff", rig);
    // Twelve walk cycles in 18 give 1.5 to each; change the count and the length together to keep
    // the pace.
    disc.clips(kSkeleton, rig,
               {{"idle", idle() + armsOut, 1},
                {"walk", walk().repeated(12), 18},
                {"shoot", armsOut + swing("fore", {-20, 0, 0}, 2) + swing("chest", {-6, 0, 0}, 2), 0.55},
                {"gethit", hit(), 0.95},
                {"die", die(), 0.4}});

    // Laid out evenly about the origin, from -0.035 to 0.035 with a knob at each end, so it
    // tumbles about its middle.
    const Mesh bone = rod({0, -0.035, 0}, {0, 0.035, 0}, 0.007, kGunmetal, 4) +
                      sphere(0.011, kGunmetal, 4).row(2, {0, 0.07, 0}).up(-0.035);
    // The order sets the file numbers. The loose blaster is scaled by 0.34 like the rig, so it
    // matches the one in the hand.
    const Mesh pieces[] = {sphere(0.04, kGunmetal, 6) + sphere(0.01, kInk, 4).at(0.016, 0.005, 0.034).paired(),
                           bone,
                           blaster.scaled(0.34),
                           hoop(0.04, 0.006, kGunmetal, 8).row(3, {0, 0.02, 0}),
                           bone.scaled(0.7),
                           gear(0.025, 6)};
    // The files are skel01 to skel06. The count must match the list, and the fixed 0 in the name
    // leaves room for one digit.
    for (int i = 0; i < 6; ++i) disc.model(kSkeleton + "/skel0" + std::to_string(i + 1) + ".dff", pieces[i]);
}
