// The medieval world's enemies. Each has his origin at his waist, from where he sees and where he is hit.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

// Expects a figure of height 1 with its feet at 0. Scaling comes first so that the drop is in
// final units: at 0.32 the feet end at -0.16. Moved first, the drop would be scaled too and come
// to only about -0.05.
Rig aboutWaist(Rig rig, float height) { return rig.scale(height).move({0, -height / 2, 0}); }

Motion lookAbout() { return idle() + turns("head", {{0.25, {0, 55, 0}}, {0.7, {0, -55, 0}}}); }

// Key times are fractions of the clip. Only the lean of the hips takes the sign of side, -1 giving
// +24 degrees and 1 giving -24; the hop, the spread arms and the bent shins are the same both
// ways.
Motion sideStep(float side) {
    return turns("hips", {{0.4, {0, 0, -24 * side}}}) + shifts("root", {{0.4, {0, 0.12, 0}}}) +
           turns("arm", {{0.4, {0, 0, 60}}}) + turns("shin", {{0.4, {60, 0, 0}}});
}

// He shoots side-on: the game turns him 77 degrees from his target, which puts it in this direction.
constexpr Vec kBowArm{0, 13, -80};
// A unit vector, (-sin 77, 0, cos 77), so that a multiple of it is a distance along the shot. It
// has to agree with the -77 turn given to the bow in archerRig.
constexpr Vec kArrowFlight{-0.974, 0, 0.225};

// From the axes of the raised bow arm to those of the arm at rest.
Transform lowered() { return Transform::rotation(kBowArm).rigidInverse(); }

// The bow and its string points are laid out as if the arm were already raised, then taken back
// through lowered() into the resting pose. When a motion turns armR to kBowArm, they come out in
// line with the shot again. All offsets are for a figure of height 1, so aboutWaist must come
// last.
Rig archerRig() {
    Rig rig = biped({.height = 1,
                     .girth = 0.9,
                     .shirt = cloth(0xc04830),
                     .trousers = 0x585060,
                     .trim = kLeather,
                     .beard = 0x584038,
                     .hat = Hat::Cap,
                     .hatPaint = 0xe0a030,
                     .sides = 8,
                     .limbSides = 5,
                     .coarse = true});
    const Vec grip = rig.joint("handR");
    // The grip is added because limb takes places in the figure's own space, while attach below
    // takes a mesh whose origin becomes the hand.
    const auto onBow = [&](const Vec& offset) { return Vec(grip + lowered().vector(offset)); };
    const Vec behind = kArrowFlight * -0.13f;
    rig.attach("handR", longbow().scaled(1.3).turned(-77).transformed(lowered()))
        .add("chest", (taper(0.04, 0.055, 0.3, kLeather, 6) + cone(0.02, 0.12, kBone, 3).ring(3, 0.025).up(0.3))
                          .rolled(-25)
                          .at(-0.04, 0.45, -0.14))
        .limb("nock", "handR", onBow(behind))
        .limb("upperTip", "handR", onBow(behind + kAxisY * 0.39f))
        .limb("lowerTip", "handR", onBow(behind - kAxisY * 0.39f))
        .limb("arrowRest", "handR", onBow(kAxisY * 0.03f))
        .pin("hips", 1)
        .pin("chest", 13)
        .aim("chest", {90, 13, 0})
        .pin("nock", 21)
        .pin("upperTip", 32)
        .pin("lowerTip", 36)
        .pin("arrowRest", 38);
    return aboutWaist(rig, 0.32);
}

void archer(Disc& disc) {
    const Rig rig = archerRig();
    // The pull is straight back along the shot, but the nock hangs from handR, so it has to be
    // given in the axes of the resting arm.
    const Vec ready{0, 13, -25}, pull = lowered().vector(kArrowFlight * -0.2f), reach{-75, -70, 0};
    const Motion facing = hold("head", {0, -65, 0});
    // The left arm finishes its reach at 0.6 and the nock starts back at 0.62, so the string does
    // not move before it is held. The last keys of both upper arms are the first keys of loosing,
    // which lets bowdraw run into shoot without a jump there.
    const Motion drawing =
        turns("armR", {{0, ready}, {0.4, kBowArm}, {1, kBowArm}}) + turns("armL", {{0.6, reach}, {1, {-80, -10, 0}}}) +
        turns("foreL", {{0.6, {-20, 0, 0}}, {1, {0, 0, -110}}}) + shifts("nock", {{0.62, {}}, {1, pull}});
    // The nock has no keys here, so it is at rest from the first frame and the string is let go at
    // once. The bow stays up until 0.6 of the clip, then sinks to the ready pose that both idles
    // hold.
    const Motion loosing = turns("armR", {{0, kBowArm}, {0.6, kBowArm}, {1, ready}}) +
                           turns("armL", {{0, {-80, -10, 0}}, {0.2, {-50, 40, 30}}}) +
                           turns("chest", {{0.15, {0, 0, -6}}});
    disc.model("models/medieval/baddies/archer/archer.dff", rig);
    disc.clips("models/medieval/baddies/archer", rig,
               {{"death", die(), 1.3},
                {"idle1", idle() + facing + hold("armR", ready), 2.5},
                {"idle3", lookAbout() + facing + hold("armR", ready), 3},
                {"shoot", loosing + facing, 1.2},
                {"bowdraw", drawing + facing, 1.7}});
}

void swordsman(Disc& disc) {
    Rig rig = biped({.height = 1,
                     .girth = 1.25,
                     .skin = 0x787c90,
                     .shirt = metal(0x787c98),
                     .trousers = 0x585c70,
                     .boots = 0x787c90,
                     .trim = 0xc03848,
                     .cape = cloth(0x902838),
                     .head = Head::Helmet,
                     .eyes = 0x60f0f0,
                     .hat = Hat::Horns,
                     .hatPaint = kBone,
                     .rightHand = sword(),
                     .leftHand = shield(0x902838),
                     .sides = 8,
                     .limbSides = 5,
                     .coarse = true});
    rig = aboutWaist(rig.pin("hips", 1).pin("handR", 20).aim("handR", {-40, 180, 0}), 0.32);
    disc.model("models/medieval/baddies/knight1/knight1.dff", rig);
    disc.clips("models/medieval/baddies/knight1", rig,
               {{"die", die(), 0.8},
                {"idle1", idle(), 2.5},
                {"idle2", lookAbout(), 3},
                {"attack", attack(), 1},
                {"walk", walk(), 0.7},
                {"block", guard() + hit(), 1}});
}

void tallKnight(Disc& disc) {
    Rig rig = biped({.height = 1,
                     .girth = 0.9,
                     .headSize = 0.8,
                     .skin = 0x9088a8,
                     .shirt = metal(0x9088b0),
                     .trousers = 0x585070,
                     .boots = 0x9088a8,
                     .trim = 0xf08830,
                     .cape = cloth(0x583088),
                     .head = Head::Helmet,
                     .eyes = 0xff9030,
                     .hat = Hat::Plume,
                     .hatPaint = 0xf06828,
                     .leftHand = shield(0x583088),
                     .sides = 8,
                     .limbSides = 5,
                     .coarse = true});
    // The spike is given for one shoulder of a figure of height 1, then mirrored. After aboutWaist
    // with 0.46 its tip, at 0.8, is 0.138 above the origin.
    rig.add("chest", spike({0.13, 0.68, 0}, {0.27, 0.8, 0}, 0.055, kBone, 5).paired());
    rig = aboutWaist(rig.pin("chest", 25).aim("chest", {0, 0, -90}).pin("handR", 30), 0.46);
    disc.model("models/medieval/baddies/knight2/knight2.dff", rig);
    disc.clips("models/medieval/baddies/knight2", rig,
               {{"walk", walk().repeated(2), 2.6}, {"idle", guard(), 2}, {"shoot", toss(), 1}, {"death", die(), 1}});
}

void thief(Disc& disc) {
    Rig rig = biped({.height = 1,
                     .girth = 0.85,
                     .shirt = cloth(0x7858a8),
                     .trousers = stripes(0x484058, 0x9890a8).tiled(0.15),
                     .trim = 0x58c068,
                     .cape = cloth(0x504078),
                     .head = Head::Hooded,
                     .eyes = 0x80ff90,
                     .sides = 8,
                     .limbSides = 5,
                     .coarse = true});
    rig.add("chest",
            (sphere(0.12, cloth(0xc8a870), 7) + cone(0.05, 0.08, cloth(0xc8a870), 5).up(0.1)).at(0.05, 0.56, -0.2))
        .limb("belt", "hips", {0.22, 0.36, 0.05})
        .pin("chest", 16)
        .aim("chest", {0, 0, 90})
        .pin("handR", 26)
        .pin("belt", 38);
    rig = aboutWaist(rig, 0.28);
    // The head tips back 16 against the chest's 18, so he stoops and still looks ahead, within 2
    // degrees of level.
    const Motion sneaking = hold("chest", {18, 0, 0}) + hold("head", {-16, 0, 0});
    disc.model("models/medieval/baddies/thief/thief.dff", rig);
    disc.clips("models/medieval/baddies/thief", rig,
               {{"walk", walk().repeated(5) + sneaking, 6},
                {"idle", lookAbout() + sneaking, 2.5},
                {"shoot", toss(), 1.4},
                {"run", run(), 0.6},
                {"ndl", sideStep(-1), 1.2},
                {"ndr", sideStep(1), 1.2},
                {"gethit", hit(), 0.8},
                {"dieNT", die(), 1.3}});
}

}  // namespace

RECIPE(rogues) {
    archer(disc);
    swordsman(disc);
    tallKnight(disc);
    thief(disc);
    // The tip begins at z 0.01, inside the shaft that ends at 0.015, so no gap shows between them.
    // The bolt points along +z.
    disc.model("models/medieval/bolt.dff", rod({0, 0, -0.03}, {0, 0, 0.015}, 0.003, kLeather, 4) +
                                               spike({0, 0, 0.01}, {0, 0, 0.04}, 0.008, glow(kBone), 4));
}
