// Who lives round the wizards' tower: the wizards, their gargoyles, the princess and her frog.

#include "mkdisc/sample/cast/faces.h"

using namespace kit;

namespace {

constexpr int kGargoyleStone = 0xa8b0b8;

// Joints and meshes are both given in the frog's own space, before the last scaling to 0.16: the
// arm's joint and the top of its rod are the same point. Move one without the other and the limb
// turns about a place outside itself.
Rig frogRig() {
    constexpr int kGreen = 0x68c048, kBelly = 0xf0f0b0;
    // Each ball must stand out in front of the one before: the green reaches z 0.17, the white
    // 0.205 and the pupil 0.23.
    const Mesh eye = sphere(0.17, kGreen, 6) + sphere(0.125, 0xfffce8, 6).at(0.01, 0.02, 0.08) +
                     sphere(0.06, kInk, 4).at(0.01, 0.03, 0.17);
    const Mesh toes = egg(0.05, 0.03, 0.14, kGreen, 4).at(0, 0.03, 0.1);
    const Mesh foot = toes + toes.turned(35).paired();
    Rig rig;
    rig.limb(
           "hips", "root", {0, 0.3, -0.1},
           (egg(0.4, 0.42, 0.36, kGreen, 8) + egg(0.32, 0.34, 0.26, kBelly, 6).at(0, -0.02, 0.14)).pitched(20).up(0.4))
        .limb("head", "hips", {0, 0.7, 0.05},
              egg(0.42, 0.2, 0.36, kGreen, 8).at(0, 0.86, 0.16) + eye.at(0.24, 1.04, 0.2).paired() +
                  hat(Hat::Crown, kGold, kGold, true).scaled(0.15).at(0, 0.98, 0))
        .limb("jaw", "head", {0, 0.76, -0.05},
              egg(0.39, 0.13, 0.34, kBelly, 6).at(0, 0.73, 0.17) + egg(0.3, 0.04, 0.27, 0xc04858, 5).at(0, 0.8, 0.19))
        .pair("arm", "hips", {0.28, 0.55, 0.2},
              rod({0.28, 0.55, 0.2}, {0.24, 0, 0.38}, 0.06, kGreen, 5) + foot.at(0.24, 0, 0.36))
        .pair("leg", "hips", {0.3, 0.2, -0.2},
              egg(0.17, 0.22, 0.32, kGreen, 6).at(0.42, 0.22, -0.05) + foot.scaled(1.4).turned(30).at(0.48, 0, 0.1));
    return rig.scale(0.16);
}

}  // namespace

// His origin is at his waist.
RECIPE(wizard) {
    const Paint gown = starry(0x7838c0, 0xffe080).tiled(0.4);
    Rig rig = biped({.height = 1,
                     .skin = 0xd8d0b8,
                     .shirt = gown,
                     .robe = gown,
                     .cape = cloth(0xc02850),
                     .hair = 0xf0f0f8,
                     .beard = 0xf0f0f8,
                     .hat = Hat::Pointed,
                     .leftHand = staff(0xff70f0),
                     .sides = 8,
                     .limbSides = 5,
                     .coarse = true});
    // Scaling before moving keeps the 0.18 in final units, a little over half of his 0.34 height.
    rig.pin("hips", 1).pin("handR", 24).scale(0.34).move({0, -0.18, 0});

    const Motion afloat = idle() + bob("root", {0, 0.03, 0}) + swing("cape", {10, 0, 0}, 2);
    // Arm and chest share the times 0.35 and 0.55: both wind back, then swing forward together.
    // The arm's last two keys are equal, which holds the aim from 0.55 to 0.8.
    const Motion zap = turns("armR", {{0.35, {-165, 0, -15}}, {0.55, {-85, 0, 0}}, {0.8, {-85, 0, 0}}}) +
                       turns("chest", {{0.35, {-12, -20, 0}}, {0.55, {12, 15, 0}}});
    disc.model("models/medieval/baddies/wizard/wizard.dff", rig);
    // The walk moves no legs: it is the floating motion with the body leaning 10 degrees and the
    // cape 25. The two full turns of teleport leave him facing as he began.
    disc.clips("models/medieval/baddies/wizard", rig,
               {{"die", die(), 1},
                {"float", afloat, 2.5},
                {"conjure", strike("arm", {-60, 0, 25}) + swing("fore", {-25, 0, 20}, 3), 1.8},
                {"zap", zap, 1},
                {"walk", afloat + hold("root", {10, 0, 0}) + hold("cape", {25, 0, 0}), 2},
                {"teleport", spin("root", {0, 720, 0}), 1},
                {"hit", hit(), 0.6}});
}

// Its origin is at its hips, which are 0.065 above the perch when it crouches.
RECIPE(gargoyle) {
    const Paint granite = rock(kGargoyleStone).tiled(0.6);
    Rig rig = biped({.height = 1,
                     .girth = 1.25,
                     .skin = granite,
                     .shirt = granite,
                     .trousers = granite,
                     .boots = 0x707884,
                     .trim = 0x707884,
                     .wings = 0x7c8098,
                     .head = Head::Beast,
                     .eyes = 0xff5020,
                     .hat = Hat::Horns,
                     .sides = 8,
                     .limbSides = 5,
                     .coarse = true});
    // Read before the rig is moved or scaled, and used for the tail and again for the move. As it
    // is in unscaled units, move(-hips) has to come before scale(0.32); the other way round the
    // shift would be about three times too long.
    const Vec hips = rig.joint("hips");
    rig.add("tail",
            horn(curve({hips, hips + Vec{0, -0.12, -0.3}, hips + Vec{0, 0.05, -0.55}}, 5), 0.05, 0.005, granite))
        .limb("mouth", "jaw", rig.joint("jaw") + Vec{0, 0, 0.2})
        .pin("handR", 22)
        .pin("mouth", 37)
        .move(-hips)
        .scale(0.32);

    // Starts a limb at its crouching angles and brings it to rest at 0.35 of the clip, which is
    // about 0.6 of the 1.7 that takeoff lasts.
    const auto fromCrouch = [](const std::string& limb, const Vec& angles) {
        return turns(limb, {{0, angles}, {0.35, {}}});
    };
    const Motion takeOff = fromCrouch("leg", {-95, 0, 18}) + fromCrouch("shin", {125, 0, 0}) +
                           fromCrouch("chest", {30, 0, 0}) + fromCrouch("head", {-25, 0, 0}) +
                           fromCrouch("arm", {-45, 0, 0}) + swing("wing", {0, 40, 15}, 2);
    // Shared by hover, fly and throw, which add their own poses to it. Fly tips the hips 60 and
    // the head back 50, so that it still looks nearly ahead.
    const Motion beating =
        swing("wing", {0, 45, 20}, 2) + hold("leg", {-35, 0, 8}) + hold("shin", {70, 0, 0}) + swing("tail", {0, 20, 0});
    const std::string folder = "models/medieval/baddies/gargoyle";
    disc.model(folder + "/gargoyle.dff", rig);
    disc.clips(
        folder, rig,
        {{"takeoff", takeOff, 1.7},
         {"hover", beating + hold("arm", {-35, 0, 20}), 1.4},
         {"fly", beating + hold("hips", {60, 0, 0}) + hold("head", {-50, 0, 0}) + hold("arm", {-110, 0, 15}), 1.4},
         {"hdie", die(), 1},
         {"fdie", die() + spin("root", {0, 360, 0}), 1},
         {"throw", beating + toss(), 1.3}});

    const std::pair<const char*, const char*> parts[] = {
        {"head", "head"}, {"hand", "handL"}, {"wing", "wingL"}, {"chest", "chest"}, {"calf", "shinL"}};
    for (const auto& [part, limb] : parts) {
        // A limb's mesh keeps its place in the body, so without centring the piece would sit away
        // from its own origin. The second name of a pair must be a limb of this rig; the first
        // only names the file.
        disc.model(folder + "/" + part + ".dff", rig.limbs()[rig.find(limb)].mesh.centred());
    }
    disc.model(folder + "/chunk.dff", boulder(0.025, granite).centred());
    disc.model(folder + "/chunk1.dff", boulder(0.015, granite).centred());
}

RECIPE(princess) {
    const Paint gown = diamonds(0xf080a8, 0xffe0e8).tiled(0.3);
    // Unlike the wizard she is built at her final height of 0.3 and not moved afterwards, so her
    // origin stays at her feet.
    Rig rig = biped({.height = 0.3,
                     .girth = 0.85,
                     .shirt = 0xf8a0c0,
                     .boots = kGold,
                     .robe = gown,
                     .cape = cloth(0xfff0f4),
                     .hair = 0x783820,
                     .hat = Hat::Crown,
                     .hatPaint = kGold,
                     .sides = 8,
                     .limbSides = 5,
                     .coarse = true});
    rig.pin("handL", 14).pin("handR", 18);
    disc.model("models/medieval/npcs/princess/princess.dff", rig);
    disc.clips("models/medieval/npcs/princess", rig,
               {{"idle", idle(), 3},
                {"hair", strike("armL", {-130, 0, 20}) + strike("foreL", {-80, 0, 0}) + strike("head", {0, 0, -10}), 2},
                {"talk01", talk(), 2.5},
                {"talk02", chatter(8) + strike("arm", {-30, 0, 50}), 2.5},
                {"talk03", chatter(8) + bow(), 2.5},
                {"give", chatter(4) + turns("arm", {{0.6, {-70, 0, -8}}, {1, {-70, 0, -8}}}), 1.2}});
}

RECIPE(frog) {
    const Rig rig = frogRig();
    const Motion breathing = bob("head", {0, 0.012, 0}, 2) + swing("jaw", {2, 0, 0}, 4);
    // All three tracks are at rest at 0.2 and again at 0.8, so he takes off and lands in his
    // resting pose. The legs are stretched most at 0.4, before the top of the jump at 0.5.
    const Motion leap = shifts("root", {{0.2, {}}, {0.5, {0, 0.8, 0}}, {0.8, {}}}) +
                        turns("leg", {{0.2, {}}, {0.4, {70, 0, 0}}, {0.8, {}}}) +
                        turns("arm", {{0.2, {}}, {0.5, {-60, 0, 30}}, {0.8, {}}});
    disc.model("models/medieval/npcs/frog/frog.dff", rig);
    disc.clips("models/medieval/npcs/frog", rig,
               {{"idle", breathing, 2.5},
                {"leap", leap, 1},
                {"talk01", chatter(8), 2.5},
                {"talk02", chatter(8) + strike("armL", {-100, 0, 30}), 2.5},
                {"talk03", chatter(8) + strike("arm", {-60, 0, 40}), 2.5}});
}
