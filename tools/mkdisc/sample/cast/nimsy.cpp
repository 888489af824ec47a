// Nimsy, the witch who keeps house with Dorrel. Her origin is at her waist, where spells and smoke are aimed.

#include "hero/companions/character_clips.h"
#include "mkdisc/sample/cast/faces.h"

using namespace kit;

namespace {

constexpr int kPlum = 0x7c3c98, kShawl = 0x30a098, kHair = 0xe4e0ec, kComplexion = 0xf6c8a4;
// The head's radius is for a body of height 1, but kWaistHeight is in finished size, since
// nimsyRig() uses it after scaling: 0.14 / 0.27 puts the waist at about 0.52 of her height.
constexpr float kHeadRadius = 0.2, kHeight = 0.27, kWaistHeight = 0.14;
constexpr Vec kHeadCentre{0, 0.87, 0.02};

// Both pictures come from here and differ only in the eyes, so the shut one fits the same head.
Image face(bool eyesOpen) { return kindFace(kComplexion, 0x38a058, 0xb8b0c0, eyesOpen); }

// head() cuts the skull by the inverse of this and addHat() places the hat with it, so a new tilt
// belongs here alone.
Transform hatOnHead() { return Transform::rotation({-12, 0, 5}); }

Mesh head() {
    // The painted eyes lie 0.18 from the middle of the picture, which paintedHead() puts at x =
    // 0.18 / 0.49, about 0.37, on the ball. The rings are set to match, so moving the eyes in
    // kindFace() means moving these.
    const Mesh spectacles = torus(0.27, 0.028, kGold, 8, 3).pitched(90).turned(14).at(0.36, 0.03, 0.97).paired();
    const Mesh curls =
        (sphere(0.36, kHair, 5).at(0.88, 0.2, 0.1) + sphere(0.32, kHair, 5).at(0.86, -0.2, -0.2)).paired();
    const Mesh hair = dome(1.06, kHair, 10).pitched(-70) + curls + sphere(0.45, kHair, 5).at(0, -0.2, -1.1);
    const Transform intoHat = hatOnHead().rigidInverse();
    const Mesh bare = paintedHead(picture(kNimsyEyesOpenTexture, face(true)), kComplexion, 12).where([&](Vec p) {
        return intoHat.point(p).y < 0.62f;  // the rest is inside the hat
    });
    return bare + spectacles + hair + egg(0.15, 0.15, 0.24, 0xf4ac90, 5).at(0, -0.22, 1);
}

void addHat(Rig& rig) {
    const Transform onHead = hatOnHead();
    // Hat parts are modelled upright around a head of radius 1. The tilt must come before the
    // move, or the hat would swing round the rig's origin instead of the middle of the head.
    const auto worn = [&](const Mesh& mesh) { return mesh.transformed(onHead).scaled(kHeadRadius).at(kHeadCentre); };
    const Vec fold{0, 1.6, -0.05};
    const Path tip = curve({fold, {0.05, 2.1, -0.2}, {0.45, 2.4, -0.45}, {0.95, 2.15, -0.55}}, 6);
    rig.add("head", worn(lathe({{0, 0.55}, {1.75, 0.45}, {0.9, 0.72}, {0.5, 1.62}, {0, 1.7}}, kPlum, 10) +
                         lathe({{0.95, 0}, {0.84, 0.26}}, 0xf09838, 10).up(0.68) +
                         cutout(star(5, 0.26, 0.12), 0.08, glow(kGold)).at(0, 0.84, 0.92)));
    // The tip is a limb of its own so that lively() can swing it. Its joint goes through the same
    // tilt, scale and move as the mesh, which keeps the bend at the fold. The tip starts at 0.5
    // there, as wide as the hat is, to cover the seam.
    rig.limb("tassel", "head", kHeadCentre + onHead.point(fold) * kHeadRadius,
             worn(horn(tip, 0.5, 0.04, kPlum, 6) + sphere(0.16, glow(kGold), 5).at(tip.back())));
}

Rig nimsyRig() {
    Rig rig = biped({.height = 1,
                     .girth = 1.35,
                     .skin = kComplexion,
                     .shirt = kPlum,
                     .boots = 0xc04838,
                     .trim = 0xf09838,
                     .robe = starry(kPlum).tiled(0.45),
                     .head = Head::None,
                     .sides = 8,
                     .limbSides = 5});
    const Mesh shawl = lathe({{0.225, 0.54}, {0.19, 0.65}, {0.08, 0.73}}, cloth(kShawl), 8).scaled(1.1, 1, 0.82);
    const Mesh apron = lathe({{0.225, 0.12}, {0.185, 0.24}, {0.13, 0.41}}, 0xf4ecd8, 8)
                           .where([](Vec p) { return p.z > 0.05f; })
                           .scaled(1.35, 1, 1.11);
    rig.add("chest", shawl + crystal(0.035, 0.08, glow(0xff70d0), 4).at(0, 0.63, 0.175))
        .add("hips", apron)
        .add("head", head().scaled(kHeadRadius).at(kHeadCentre))
        .add("jaw", egg(0.16, 0.05, 0.08, 0x983840, 5).at(0, -0.5, 0.83).scaled(kHeadRadius).at(kHeadCentre));
    addHat(rig);
    // Only a joint: the wand's mesh is a model of its own, written by the recipe.
    rig.limb("wand", "handR", rig.joint("handR") + Vec{0, -0.08, 0.07}).aim("wand", {50, 0, 0}).pin("wand", 20);
    return rig.scale(kHeight).move({0, -kWaistHeight, 0});
}

// Each of her clips goes through one of these two. speaking() already calls lively(), so wrapping
// its result again would add the tassel's swing twice.
Motion lively(const Motion& motion) { return motion + swing("tassel", {5, 0, 9}, 2, 0.2); }
Motion speaking(const Motion& gesture) { return lively(chatter(9) + gesture); }

Motion handsFolded() { return hold("arm", {-14, 0, -4}) + hold("fore", {-42, -42, 0}); }
Motion handsOnHips() { return strike("arm", {12, 0, 34}) + strike("fore", {0, 0, -85}); }
Motion gazing(float pitch) { return hold("head", {pitch, 0, 0}) + hold("chest", {pitch * 0.4f, 0, 0}); }

// Turns from rest into the pose that gazing() holds: for -26, the head at -26 and the chest at
// -10.4. The keys at 1 keep it there to the end, where strike() would let go.
Motion turningGaze(float pitch) {
    return turns("head", {{0.4, {pitch, 0, 0}}, {1, {pitch, 0, 0}}}) +
           turns("chest", {{0.5, {pitch * 0.4f, 0, 0}}, {1, {pitch * 0.4f, 0, 0}}});
}

// The wand is drawn back, flicked, and held out.
Motion spell() {
    // Key times are fractions of the clip, so the flick at 0.26 comes 0.91 into zap, which lasts
    // 3.5, and 1.3 into teleport, which lasts 5.
    return turns("armR", {{0.14, {-150, 0, -25}}, {0.26, {-88, 0, -8}}, {0.85, {-98, 0, -8}}}) +
           swing("handR", {12, 0, 12}, 5) +
           turns("chest", {{0.14, {-10, -18, 0}}, {0.26, {8, 14, 0}}, {0.85, {4, 12, 0}}}) +
           strike("armL", {10, 0, 50});
}

std::vector<Clip> clipsAtHome() {
    const Motion wagging = strike("armR", {-50, 0, -10}) + strike("foreR", {-75, 0, 0}) + swing("foreR", {0, 0, 14}, 5);
    const Motion recoil = strike("chest", {-18, 0, 0}) + strike("arm", {-95, 0, 10}) + strike("fore", {-55, -45, 0});
    // Two walk cycles in 2.4 make pivotl step more slowly than walk, 1.2 a cycle against 0.9.
    return {
        {"idle02", lively(idle() + handsFolded() + swing("hips", {0, 0, 2})), 3.2},
        {"idle",
         lively(idle() + strike("armR", {-75, 0, 0}) + strike("foreR", {-85, 40, 0}) + swing("head", {0, 24, 0})), 3},
        {"talk01", speaking(strike("arm", {-20, 15, 10}) + strike("fore", {-50, 0, 0}) + swing("fore", {14, 12, 0}, 2)),
         3},
        {"talk02", speaking(wagging), 3},
        {"talk03", speaking(handsOnHips() + swing("hips", {0, 8, 0})), 3},
        {"talk04", speaking(strike("arm", {-35, 0, 55}) + strike("fore", {-25, 0, 0}) + strike("head", {-8, 0, 0})), 3},
        {"talk06", speaking(strike("armL", {-70, 55, 20}) + strike("chest", {0, 20, 0})), 3},
        {"talk07", speaking(sad() + handsFolded()), 3},
        {"talk08", speaking(laugh()), 2.5},
        {"zap", speaking(spell()), 3.5},
        {"pivotl", lively(walk().repeated(2) + strike("head", {0, 25, 0})), 2.4},
        {"walk", lively(walk() + swing("hips", {0, 0, 5})), 0.9},
        {"lookup", lively(idle() + turningGaze(-26)), 1.2},
        {"lookupl", lively(idle() + gazing(-26)), 3},
        {"lutalk", speaking(gazing(-26) + wagging), 3},
        {"victory", lively(cheer().repeated(2)), 2.6},
        {"vorlak", speaking(recoil + swing("hips", {0, 3, 0}, 12)), 3},
    };
}

// These go into the same folder as clipsAtHome(), so a name may stand in only one of the two
// lists.
std::vector<Clip> clipsInArena() {
    return {
        {"idle04", lively(guard()), 2.4},
        {"lookdn", lively(idle() + turningGaze(26)), 1.2},
        {"lookdnl", lively(idle() + gazing(26)), 3},
        {"ldtalk", speaking(gazing(26) + handsOnHips()), 3},
        {"talk05", speaking(strike("arm", {-25, 0, 45}) + swing("fore", {-20, 0, 0}, 2)), 3},
        {"teleport", speaking(spell()), 5},
        {"dorrel", speaking(strike("arm", {-70, 25, 15}) + jump()), 2.5},
    };
}

}  // namespace

RECIPE(nimsy) {
    const Rig rig = nimsyRig();
    disc.model("models/nimsy/nimsy.dff", rig);
    disc.sprite("models/nimsy/textures/" + std::string(kNimsyEyesShutTexture) + ".png", face(false));
    disc.clips("models/nimsy", rig, clipsAtHome());
    disc.clips("models/nimsy", rig, clipsInArena());

    // The game turns the wand end for end, and puts its glow 0.04 along it.
    disc.model("models/nimsy/wand.dff", horn({{0, 0, 0.034}, {0, 0, -0.038}}, 0.0028, 0.0014, 0xd8a060) +
                                            cutout(star(5, 0.009, 0.004), 0.003, glow(0xffc0f0)).at(0, 0, -0.04));
}
