// The good witch, who knows the roads of the spirit world. She hovers just above her origin.

#include "mkdisc/sample/cast/faces.h"

using namespace kit;

namespace {

constexpr int kGown = 0xd8ecff, kSash = 0x68b0f0, kHair = 0xf0a840, kComplexion = 0xc88c64;
// These are for a body of height 1. goodWitchRig() shrinks the whole rig by kHeight at the end, so
// the head's radius comes out near 0.051.
constexpr float kHeadRadius = 0.155, kHeight = 0.33;
constexpr Vec kHeadCentre{0, 0.85, 0.01};
constexpr float kHatTilt = -14;

// Built at radius 1 around the origin. goodWitchRig() scales it by kHeadRadius and moves it to
// kHeadCentre, and does the same to the mouth on the jaw, which has to stay in line with this
// face.
Mesh head() {
    const Mesh plait = horn(curve({{0.85, 0.1, 0}, {1, -0.8, 0.2}, {0.85, -1.7, 0.65}}, 5), 0.34, 0.1, kHair, 4);
    const Mesh hair =
        dome(1.1, kHair, 8).pitched(-58) + egg(0.9, 1.1, 0.6, kHair, 6).at(0, -0.6, -0.55) + plait.paired();
    const Mesh steeple = lathe({{0, 0.55}, {1.35, 0.5}, {0.82, 0.72}, {0, 2.7}}, kGown, 8) +
                         lathe({{0.88, 0}, {0.76, 0.24}}, kSash, 8).up(0.68) +
                         cutout(star(5, 0.3, 0.13), 0.08, glow(kGold)).up(2.8);
    // Takes a point on the head into the frame of the upright hat, whose underside runs from 0.5
    // to 0.55; the cut at 0.62 lies just above that. It must use the same tilt as the steeple
    // below.
    const Transform intoHat = Transform::rotation({kHatTilt, 0, 0}).rigidInverse();
    const Mesh bare =
        paintedHead(picture("goodwitch_face", kindFace(kComplexion, 0x3878d8, 0x784018, true)), kComplexion, 10)
            .where([&](Vec p) { return intoHat.point(p).y < 0.62f; });  // the rest is inside the hat
    return bare + hair + sphere(0.11, kComplexion, 5).at(0, -0.2, 0.98) + steeple.pitched(kHatTilt);
}

Rig goodWitchRig() {
    Rig rig = biped({.height = 1,
                     .girth = 0.85,
                     .skin = kComplexion,
                     .shirt = kGown,
                     .boots = kGold,
                     .trim = kSash,
                     .robe = starry(kGown, kGold).tiled(0.45),
                     .cape = starry(0x4878d0).tiled(0.45),
                     .head = Head::None,
                     .rightHand = wand(),
                     .sides = 8,
                     .limbSides = 4,
                     .coarse = true});
    // The star is a bare joint 0.28 from the hand, 40 degrees forward of upright: about 0.21 up
    // and 0.18 ahead.
    rig.add("hips", torus(0.19, 0.025, kSash, 8, 3).scaled(1, 1, 0.82).up(0.05))
        .add("head", head().scaled(kHeadRadius).at(kHeadCentre))
        .add("jaw", egg(0.16, 0.05, 0.08, 0xb83850, 6).at(0, -0.5, 0.83).scaled(kHeadRadius).at(kHeadCentre))
        .limb("star", "handR", rig.joint("handR") + Vec{0, cosine(40), sine(40)} * 0.28f)
        .pin("star", 33);
    // The lift follows the scaling, so it is 0.015 in finished size; the other way round it would
    // shrink to about 0.005.
    return rig.scale(kHeight).move({0, 0.015, 0});
}

Motion afloat(const Motion& motion) {
    return motion + bob("root", {0, 0.02, 0}) + hold("foreR", {-25, 0, 0}) + hold("handR", {20, 0, 0});
}

}  // namespace

RECIPE(goodWitch) {
    const Rig rig = goodWitchRig();
    const Motion conjuring = turns("armR", {{0.15, {-140, 0, -20}}, {0.28, {-80, 0, -10}}, {0.85, {-90, 0, -10}}}) +
                             strike("handR", {75, 0, 0}) + swing("handR", {14, 0, 14}, 4) + strike("armL", {0, 0, 55});
    disc.model("models/medieval/npcs/gwitch/gwitch.dff", rig);
    // In the victory spin the key at 1 repeats the full turn. Without it she would unwind during
    // the last tenth, whereas 360 degrees looks the same as none.
    disc.clips(
        "models/medieval/npcs/gwitch", rig,
        {{"idle", afloat(idle()), 3},
         {"talk01", afloat(chatter(9) + strike("armL", {-30, 20, 20}) + swing("foreL", {-22, 0, 0}, 2)), 3},
         {"talk02", afloat(chatter(9) + strike("arm", {-30, 0, 45}) + strike("head", {0, 0, 8})), 3},
         {"talk03", afloat(chatter(9) + strike("armL", {-35, 0, 0}) + strike("foreL", {-70, -55, 0})), 3},
         {"portal", afloat(chatter(6) + conjuring), 3.5},
         {"victory",
          afloat(strike("arm", {0, 0, 120}) + turns("root", {{0.1, {}}, {0.9, {0, 360, 0}}, {1, {0, 360, 0}}})), 2.4}});
}
