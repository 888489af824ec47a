/*
 * Builds the rigged dragon in four colours, the seven clips that move it, and six plain balls for
 * its collision. The table of the spine drives the rig: dragonRig() walks it from belly to head,
 * hangs each limb on the one before, and fills the gap to the next joint with a segment or, at the
 * end, the skull. Jaw, wings and forelegs are then attached to limbs by name. The clips find limbs
 * by the same names, so a renamed limb must be renamed in both places. One Detail is handed down
 * to the mesh functions, which makes either a beast or a coarser statue.
 */
#include "mkdisc/sample/medieval/dragon.h"

#include "mkdisc/sample/cast/faces.h"

using namespace kit;

namespace {

struct Vertebra {
    const char* name;
    int bone;
    // Joints are in the model's space, not relative to the parent, since segment() spans straight
    // from one to the next.
    Vec joint;
    float radius;
};

// The game hangs its collision spheres on these bones, and bends the neck at bone 8.
constexpr Vertebra kSpine[] = {
    {"belly", 1, {0, -0.2, -0.1}, 0.3},  {"chest", 3, {0, 0.25, -0.04}, 0.27}, {"shoulders", 5, {0, 0.58, -0.12}, 0.18},
    {"neck", 8, {0, 0.86, -0.16}, 0.13}, {"nape", 10, {0, 1.1, -0.07}, 0.11},  {"head", 11, {0, 1.22, 0.08}, 0.11},
};

// How finely a dragon is made: the beasts themselves, or the small statues of them in the shrines.
struct Detail {
    int joint;  // sides of the balls between the spine's segments
    int body;   // sides of the spine and the skull
    int belly;  // sides of the belly's stripe
    int limbs;  // sides of the legs, the horns and the wing bones
    // Also decides the claws, the pupils and the dark spots on the snout.
    bool teeth;
};

constexpr Detail kBeast{6, 6, 5, 5, true}, kStatue{4, 5, 4, 4, false};

// A ball of three bands, for the joints, which the segments on either side mostly hide.
Mesh jointBall(float radius, const Paint& paint, int sides) {
    // These are the cosine and sine of 30 degrees, so each band covers 60 degrees of the way from
    // pole to pole.
    const float x = radius * 0.866f, y = radius * 0.5f;
    return lathe({{0, -radius}, {x, -y}, {x, y}, {0, radius}}, paint, sides);
}

Mesh segment(const Vertebra& from, const Vertebra& to, const DragonColours& colours, const Detail& detail) {
    const Paint hide = scales(colours.hide).tiled(0.35);
    const Vec middle = (from.joint + to.joint) * 0.5f;
    const float girth = (from.radius + to.radius) / 2;
    // The stripe is 0.7 as thick as the body and pushed forward by 0.42 of its radius, so it
    // reaches 1.12 radii in front while its sides stay buried. For the belly's 0.3 that is 0.036
    // beyond the hide.
    const auto front = [](const Vertebra& v) { return v.joint + kAxisZ * (0.42f * v.radius); };
    return jointBall(from.radius, hide, detail.joint).at(from.joint) +
           horn({from.joint, to.joint}, from.radius, to.radius, hide, detail.body) +
           horn({front(from), front(to)}, 0.7f * from.radius, 0.7f * to.radius, colours.belly, detail.belly) +
           spike(middle - kAxisZ * (0.8f * girth), middle + Vec{0, 0.1, -girth - 0.16f}, 0.06, colours.fins, 3);
}

// direction is 1 for teeth that stand up from the jaw and -1 for those that hang from the skull.
// The set is already mirrored, so skull() adds it after pairing its own side.
Mesh teeth(float direction) {
    return spike({}, {0, 0.05f * direction, 0}, 0.014, kBone, 3).row(3, {-0.008, 0, 0.07}).at(0.07, 0, 0.2).paired();
}

// Round the head's joint.
Mesh skull(const DragonColours& colours, const Detail& detail) {
    Mesh side =
        egg(0.03, 0.028, 0.045, glow(0xffe030), 5).at(0.105, 0.06, 0.12) +
        horn(curve({{0.07, 0.09, 0}, {0.12, 0.2, -0.12}, {0.13, 0.24, -0.3}}, 4), 0.04, 0.004, kBone, detail.limbs) +
        spike({0.11, -0.02, -0.02}, {0.28, 0.02, -0.16}, 0.05, colours.fins, 3);
    if (detail.teeth) {
        side += egg(0.012, 0.022, 0.012, kInk, 3).at(0.125, 0.06, 0.14) + sphere(0.016, kInk, 3).at(0.04, 0.045, 0.39);
    }
    const Mesh mesh = egg(0.145, 0.125, 0.18, colours.hide, detail.body).at(0, 0.02, 0.04) +
                      egg(0.1, 0.062, 0.2, colours.hide, detail.body).at(0, 0.005, 0.24) + side.paired();
    return detail.teeth ? mesh + teeth(-1).up(-0.035) : mesh;
}

Mesh wing(const DragonColours& colours, const Detail& detail) {
    // The shoulder repeats the joint that dragonRig() gives the wing; if they differ, the wing
    // turns about a point off its root.
    const Vec shoulder{0.14, 0.55, -0.2}, wrist{0.55, 1, -0.32};
    const Path tips = {{1.1, 0.85, -0.35}, {0.95, 0.45, -0.33}, {0.6, 0.22, -0.3}, {0.2, 0.2, -0.24}};
    Mesh mesh = rod(shoulder, wrist, 0.035, colours.hide, detail.limbs) +
                face({wrist, tips.back(), shoulder}, colours.fins).twoSided();
    // The last tip gets no bone of its own: it only ends the third web and the one back to the
    // shoulder.
    for (std::size_t i = 0; i + 1 < tips.size(); ++i) {
        mesh += spike(wrist, tips[i], 0.022, colours.hide, 3) +
                face({wrist, tips[i], tips[i + 1]}, colours.fins).twoSided();
    }
    return mesh;
}

Mesh foreleg(const DragonColours& colours, const Detail& detail) {
    const Vec paw{0.27, 0.3, 0.42};
    const Mesh leg = horn({{0.2, 0.35, 0.05}, {0.35, 0.2, 0.2}, paw}, 0.085, 0.045, colours.hide, detail.limbs);
    if (!detail.teeth) return leg;
    return leg + spike({}, {0, -0.07, 0.1}, 0.022, kBone, 3).row(3, {0.035, 0, 0}).at(paw - Vec{0.035, 0, 0.02});
}

std::vector<Clip> dragonClips() {
    const Motion swaying = swing("chest", {2, 0, 3}) + swing("shoulders", {2, 0, -4}, 1, 0.15) +
                           swing("head", {3, 0, 3}, 1, 0.3) + swing("wing", {0, 14, 8}) + swing("arm", {10, 0, 0}, 2);
    const Motion flinch = turns("shoulders", {{0.15, {-22, 0, 0}}}) + turns("jaw", {{0.15, {35, 0, 0}}}) +
                          swing("head", {0, 18, 0}, 3) + turns("wing", {{0.15, {0, -30, 20}}});
    // The breath comes 0.75 seconds in.
    const Motion breathe = turns("shoulders", {{0.22, {-16, 0, 0}}, {0.32, {}}}) +
                           turns("jaw", {{0.22, {5, 0, 0}}, {0.32, {38, 0, 0}}, {0.88, {38, 0, 0}}}) +
                           strike("wing", {0, -20, 15});
    const Motion roar = strike("jaw", {42, 0, 0}) + strike("head", {-18, 0, 0}) + swing("head", {0, 14, 0}, 2) +
                        swing("wing", {0, 30, 18}, 3) + strike("arm", {-50, 0, 20});
    // The root holds still until 0.35 of the clip, about 0.84 seconds in, so the dragon rears back
    // before it starts to sink.
    const Motion collapse = turns("chest", {{0.25, {-15, 0, 0}}, {1, {20, 0, 40}}}) +
                            turns("neck", {{0.25, {-30, 0, 0}}, {1, {50, 0, 0}}}) +
                            turns("jaw", {{0.2, {40, 0, 0}}, {1, {20, 0, 0}}}) + swing("wing", {0, 35, 20}, 4) +
                            shifts("root", {{0.35, {}}, {1, {0, -0.4, 0}}});
    const Motion dive = turns("neck", {{1, {45, 0, 0}}}) + turns("wing", {{1, {0, 60, -25}}});
    const Motion emerge = dive.reversed() + shifts("root", {{0, {0, -0.5, 0}}, {1, {}}});
    // The last number is the clip's length in seconds, and key times are fractions of it: the jaw
    // is wide open for the breath at 0.32 of 2.4, or 0.77 seconds.
    return {{"idle", swaying, 3}, {"gethit", flinch, 1}, {"breathe", breathe, 2.4}, {"die", collapse, 2.4},
            {"down", dive, 1.5},  {"up", emerge, 0.8},   {"roar", roar, 2.4}};
}

}  // namespace

Rig dragonRig(const DragonColours& colours, bool statue) {
    const Detail& detail = statue ? kStatue : kBeast;
    Rig rig;
    const char* parent = "root";
    for (const Vertebra& vertebra : kSpine) {
        // The head is known by its address, so the loop has to take the vertebrae by reference: a
        // copy would never match, and would have no neighbour for (&vertebra)[1] to reach. This
        // test also keeps that index from running past the end of the table.
        const bool isHead = &vertebra == std::end(kSpine) - 1;
        rig.limb(
               vertebra.name, parent, vertebra.joint,
               isHead ? skull(colours, detail).at(vertebra.joint) : segment(vertebra, (&vertebra)[1], colours, detail))
            .pin(vertebra.name, vertebra.bone);
        parent = vertebra.name;
    }

    // The game tilts the neck 10 degrees too high, which also lifts the head. The mouth aims lower to make up for both.
    const Vec head = rig.joint("head");
    const Mesh lip = egg(0.085, 0.035, 0.22, colours.belly, detail.belly).at(0, 0, 0.18);
    const Mesh jaw = detail.teeth ? lip + teeth(1).at(0, 0.015, -0.02) : lip;
    return rig.limb("mouth", "head", head + Vec{0, -0.06, 0.4})
        .pin("mouth", 12)
        .aim("mouth", {13.5, 0, 0})
        .limb("jaw", "head", head + Vec{0, -0.075, 0}, jaw.at(head + Vec{0, -0.075, 0}))
        .pair("wing", "shoulders", {0.14, 0.55, -0.2}, wing(colours, detail))
        .pair("arm", "chest", {0.2, 0.35, 0.05}, foreleg(colours, detail));
}

RECIPE(dragons) {
    const std::string folder = "models/medieval/baddies/dragon";
    disc.model(folder + "/green.dff", dragonRig(kGreenDragon));
    disc.model(folder + "/blue.dff", dragonRig(kBlueDragon));
    disc.model(folder + "/red.dff", dragonRig(kRedDragon));
    disc.model(folder + "/white.dff", dragonRig(kWhiteDragon));
    // Only the colours differ between the four, so the green one's skeleton serves for the clips
    // of them all.
    disc.clips(folder, dragonRig(kGreenDragon), dragonClips());

    // The fourth and fifth share the neck's bone; the fifth covers its upper half.
    const Mesh spheres[] = {sphere(0.32, kIron, 6), sphere(0.29, kIron, 6),          sphere(0.2, kIron, 6),
                            sphere(0.14, kIron, 6), sphere(0.12, kIron, 6).up(0.13), sphere(0.12, kIron, 6)};
    for (int i = 0; i < std::ssize(spheres); ++i)
        disc.model(folder + "/drcol0" + std::to_string(i + 1) + ".dff", spheres[i]);
}
