// The carnival's mascot, a bear in a bandsman's coat, and the clown who flies a biplane.

#include "mkdisc/sample/carnival/figures.h"
#include "mkdisc/sample/cast/faces.h"

using namespace kit;

namespace {

constexpr int kFur = 0xe0a050, kMuzzle = 0xfff0d0, kCoat = 0xe03c48;

// Of radius 1.
Mesh bearHead() {
    // The inner ear reaches 0.2 forward against the outer one's 0.16, so it shows in front.
    const Mesh ear = egg(0.34, 0.34, 0.16, kFur, 5) + egg(0.2, 0.2, 0.1, 0xf09898, 4).at(0, 0, 0.1);
    // The disk lies flat until it is pitched upright, so stretching it along z beforehand is what
    // makes the iris taller than wide, about 0.15 against 0.11.
    const Mesh eye =
        egg(0.2, 0.26, 0.12, 0xffffff, 5) + disk(0.11, kInk, 5).scaled(1, 1, 1.36f).pitched(90).at(-0.02, -0.02, 0.11);
    // Open below, where it sits in the fur.
    const Mesh shako = lathe({{0.42, 0}, {0.42, 0.6}, {0, 0.6}}, 0x3860c8, 6) +
                       lathe({{0.44, 0}, {0.44, 0.14}, {0.42, 0.14}}, kGold, 6) + sphere(0.16, kGold, 4).up(0.7);
    // The shako is raised before it is rolled, so it tips about the centre of the head and not its
    // own rim, and its base slides about 0.15 sideways.
    return egg(1.05, 0.95, 0.95, kFur, 8) + ear.at(0.78, 0.76, 0).paired() +
           eye.turned(18).at(0.36, 0.26, 0.8).paired() + egg(0.5, 0.32, 0.4, kMuzzle, 6).at(0, -0.22, 0.76) +
           egg(0.18, 0.13, 0.12, kInk, 4).at(0, -0.06, 1.12) + shako.up(0.84).rolled(-10);
}

Rig mascotRig() {
    constexpr float kHeadRadius = 0.22;
    constexpr Vec kHeadCentre{0, 0.88, 0.01};
    const Mesh chin = egg(0.36, 0.16, 0.3, kMuzzle, 6) + egg(0.27, 0.1, 0.24, 0xb83850, 6).at(0, 0.08, 0.04);
    const Mesh bowTie = spike({0.11, 0.03, 0}, {}, 0.045, kGold, 4).paired();
    // Head::None leaves out the kit's face and mouth, which makes room for the bear's own head and
    // jaw.
    Rig rig = coarseBiped({.height = 1,
                           .girth = 1.55,
                           .skin = kFur,
                           .shirt = kCoat,
                           .trousers = stripes(0x3860c8, 0xfaf0dc).tiled(0.12),
                           .boots = kFur,
                           .head = Head::None},
                          {.trunk = 8});
    // Chin and head are both drawn in units of the head's radius and share one scale and centre,
    // so they stay aligned: the chin's -0.6 ends up at height 0.88 - 0.132 = 0.748. The chin goes
    // on the jaw so that it can move apart from the head.
    rig.add("head", bearHead().scaled(kHeadRadius).at(kHeadCentre))
        .add("jaw", chin.at(0, -0.6, 0.7).scaled(kHeadRadius).at(kHeadCentre))
        .add("chest", bowTie.at(0, 0.63, 0.17) + sphere(0.02, kGold, 3).row(2, {0, 0.06, 0.012}).at(0, 0.49, 0.16))
        .pin("handL", 15)
        .pin("handR", 20);
    // The move comes after the scaling and is in final units: half of 0.3 puts the origin halfway
    // up the body. Change one and the other must change too.
    return rig.scale(0.3).move({0, -0.15, 0});
}

// The ring of two puts a second card back to back with the first. The offset of 0.001 keeps their
// faces from lying in the same plane.
Mesh ticket() {
    Image card(64, 32, 0xf8d050);
    card.rect({0.06, 0.12}, {0.94, 0.88}, kCoat, 0.1).text("FAIR", {0.5, 0.5}, 0.42, 0xfff4d8, {.maxWidth = 0.75f});
    return panel(0.09, 0.045, picture("fair_ticket", card)).at(0, 0, 0.001).ring(2);
}

// Drawn around a head of radius 1; biplane shrinks him to 0.042 and seats him.
Mesh pilot() {
    const Mesh face = sphere(1, 0xfff8f0, 7) + sphere(0.3, 0xf02828, 5).at(0, 0, 1) +
                      egg(0.16, 0.24, 0.1, kInk, 4).at(0.38, 0.35, 0.82).paired() +
                      egg(0.5, 0.15, 0.2, 0xf02828, 5).at(0, -0.5, 0.72);
    return face + sphere(0.52, 0x40d060, 5).at(0.95, 0.35, -0.2).paired() + cone(0.6, 1.3, 0x9048d8, 6).up(0.75) +
           taper(0.6, 1.4, 0.4, kGold, 7).up(-1.2);
}

// The game hangs the propeller at (0.01, -0.04, 0.19).
Mesh biplane() {
    const Paint canvas = stripes(0xf8c830, 0xe03c48).tiled(0.14);
    const Mesh body =
        lathe({{0, -0.2}, {0.02, -0.19}, {0.056, 0.04}, {0.058, 0.14}, {0.03, 0.185}, {0, 0.19}}, 0x38a0e8, 8);
    // The second wing is 0.115 above the first, at 0.07, which is where the struts end.
    const Mesh wings = box(0.42, 0.01, 0.09, canvas).row(2, {0, 0.115, 0.01}).at(0, -0.045, 0.08) +
                       tube({{0.16, -0.04, 0.08}, {0.16, 0.07, 0.09}}, 0.004, kBone, 3).paired();
    const Mesh tail =
        box(0.17, 0.008, 0.05, canvas).at(0, 0, -0.17) +
        cutout({{0, 0}, {0.07, 0}, {0.085, 0.08}, {0.045, 0.08}}, 0.008, kCoat).turned(90).at(0, 0, -0.12);
    const Mesh wheels = cylinder(0.022, 0.012, kInk, 6).rolled(90).at(0.06, -0.08, 0.1).paired();
    // The body is turned along z before the parts are joined, with its nose at (0, 0, 0.19). The
    // last shift carries everything to the propeller's place, so the nose meets it at (0.01,
    // -0.04, 0.19).
    return (body.pitched(90) + wings + tail + wheels + pilot().scaled(0.042).at(0, 0.1, -0.02)).at(0.01, -0.04, 0);
}

}  // namespace

RECIPE(fairFolk) {
    const Rig mascot = mascotRig();
    disc.model("models/carnival/npcs/mascot/mascot.dff", mascot);
    // The three talking clips share the same chatter and differ in their gestures. In "give" the
    // keys at 0.5 and 1 are equal, so the arms stay held out to the end of the clip instead of
    // dropping back.
    disc.clips("models/carnival/npcs/mascot", mascot,
               {{"idle", idle() + swing("hips", {0, 0, 5}, 2) + swing("head", {0, 12, 0}), 2.6},
                {"talk1", chatter(8) + strike("armR", {0, 0, -130}) + swing("foreR", {0, 0, 25}, 4), 2.4},
                {"talk2", chatter(8) + strike("arm", {-35, 0, 50}) + swing("hips", {0, 14, 0}, 2), 2.4},
                {"talk3", chatter(8) + strike("armL", {-85, 25, 0}) + strike("head", {0, 18, 0}), 2.4},
                {"give", chatter(5) + turns("arm", {{0.5, {-75, -18, 0}}, {1, {-75, -18, 0}}}), 1.6}});
    disc.model("models/carnival/ticket1.dff", ticket());

    disc.model("models/carnival/plane.dff", biplane());
    // Built about its own origin, with the blades along y and the hub's cone pointing along +z, so
    // it can turn about z without wobbling.
    disc.model("models/carnival/propeller.dff",
               egg(0.014, 0.085, 0.005, kBone, 6) + cone(0.016, 0.025, kCoat, 6).pitched(90));
}
