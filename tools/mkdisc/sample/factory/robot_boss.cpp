// The Snuffer, its tank and its pilot. The robot's origin is 0.62 above the floor.

#include "mkdisc/kit.h"
#include "mkdisc/sample/cast/faces.h"
#include "mkdisc/sample/factory/heads.h"

using namespace kit;
using factory::plainBiped;

namespace {

// Builds the robot, its pilot, the tank and treads, the missile and the unseen shapes, and writes
// them all to one folder. The robot is a single rig: the body hangs from the root and carries
// arms, rails, guns, hatch and core, while the tank's bone hangs from the root directly and so
// does not sway with the body. Joints and meshes are placed in the robot's own space, not relative
// to the parent bone. Pinned numbers must stay unique across the helpers that add limbs. The clips
// name limbs as strings, so renaming a bone means changing them too.
const std::string kFolder = "models/factory/baddies/robot";

constexpr int kHull = 0xd8603c, kTrim = 0xf0d8a0, kDark = 0x686c80, kLaser = 0x70ff90;
constexpr float kFloor = -0.62;
constexpr float kAxle = 0.12;  // the tank's origin, from which it looks for a clear way
constexpr Vec kShoulder{0.36, 0.14, 0}, kElbow{0.44, -0.12, 0}, kWrist{0.44, -0.12, 0.3};
constexpr Vec kCore{0, 0.02, 0.3};

Mesh torso() {
    const Mesh boiler = lathe({{0.12, -0.24}, {0.24, -0.16}, {0.29, 0.02}, {0.29, 0.18}, {0.2, 0.3}, {0, 0.3}},
                              metal(kHull).tiled(0.4), 12);
    const Mesh bands = hoop(0.29, 0.018, kTrim, 12).up(0.18) + hoop(0.19, 0.025, kBrass, 12).up(0.3);
    // The glowing ball is centred at z 0.28 with radius 0.05, so it reaches 0.33; the hatch in
    // robotRig is shaped to cover that.
    const Mesh core =
        hoop(0.075, 0.02, kDark, 10).pitched(90).at(0, 0.02, 0.29) + sphere(0.05, glow(0xff3020), 8).at(0, 0.02, 0.28);
    const Mesh rack =
        block({-0.27, 0.2, -0.3}, {0.27, 0.35, -0.2}, kDark) + box(0.06, 0.25, 0.06, kDark).at(0, 0.35, -0.25);
    return boiler + bands + core + rack + sphere(0.1, kTrim, 8).at(kShoulder).paired();
}

// One arm, on the side `x` (1 or -1). The game knows its bones by number: upper arm, forearm and emitter from `first`,
// and two for each of three claws.
void addArm(Rig& rig, const std::string& side, float x, int first, std::array<int, 3> claws, const Vec& axes) {
    const auto sided = [&](const Vec& v) { return Vec{v.x * x, v.y, v.z}; };
    const Vec shoulder = sided(kShoulder), elbow = sided(kElbow), wrist = sided(kWrist);
    // Modelled upright from the elbow and pitched forward below, so its height becomes length
    // along z. The lamp at 0.29 ends up almost at the wrist, which is 0.3 ahead of the elbow.
    const Mesh gauntlet = taper(0.06, 0.095, 0.26, kHull, 8) + cylinder(0.1, 0.03, kTrim, 8).up(0.25) +
                          sphere(0.04, glow(kLaser), 6).up(0.29);

    rig.limb("arm" + side, "body", shoulder, rod(shoulder, elbow, 0.045, kSteel)).pin("arm" + side, first);
    rig.limb("fore" + side, "arm" + side, elbow, sphere(0.07, kDark, 6).at(elbow) + gauntlet.pitched(90).at(elbow));
    // A bone without a mesh, 0.12 beyond the wrist: it lies among the claws, whose tips reach 0.2
    // beyond it.
    rig.limb("emitter" + side, "fore" + side, wrist + Vec{0, 0, 0.12});
    rig.pin("fore" + side, first + 1)
        .aim("fore" + side, axes)
        .pin("emitter" + side, first + 2)
        .aim("emitter" + side, axes);

    for (int i = 0; i < 3; ++i) {
        const std::string claw = "claw" + std::to_string(i) + side, tip = "tip" + std::to_string(i) + side;
        // The claws sit at 0, 120 and 240 degrees round the wrist: claw 0 on top, claw 1 low on
        // the outer side, claw 2 low on the inner. Multiplying by x keeps that true for both arms.
        const Vec out{sine(120 * i) * x, cosine(120 * i), 0};
        // From 0.07 out at the base the claw widens to 0.13 at the knuckle, and the tip comes back
        // to 0.07, so the three close round the emitter like a cage.
        const Vec base = wrist + out * 0.07f, knuckle = wrist + out * 0.13f + Vec{0, 0, 0.09};
        rig.limb(claw, "fore" + side, base, beam(base, knuckle, 0.036, kSteel)).pin(claw, claws[i]);
        rig.limb(tip, claw, knuckle, spike(knuckle, wrist + out * 0.07f + Vec{0, 0, 0.2}, 0.028, kBrass, 4));
        rig.pin(tip, claws[i] + 1);
    }
}

void addMissileRails(Rig& rig) {
    for (int i = 0; i < 3; ++i) {
        const std::string rail = "rail" + std::to_string(i), mouth = "mouth" + std::to_string(i);
        // The rails stand at x -0.25, 0 and 0.25. The middle one is raised to 0.62 to pass over
        // the canopy, a dome that tops out at about 0.3 + 0.185 * 1.25 = 0.53 when stood on its
        // bone.
        const Vec back{0.25 * (i - 1), i == 1 ? 0.62 : 0.38, -0.28}, front = back + Vec{0, 0.03, 0.26};
        // Rail and mouth take two numbers each time round: 33 and 34, 35 and 36, 37 and 38.
        rig.limb(rail, "body", back, rod(back, front, 0.045, hazard().tiled(0.12), 8)).pin(rail, 33 + 2 * i);
        rig.limb(mouth, rail, front).pin(mouth, 34 + 2 * i);
    }
}

void addGun(Rig& rig, const std::string& side, float x, int bone) {
    // The muzzle is 0.2 ahead of the mount, the length of the barrels, so the bone sits at their
    // open ends. Change the two together.
    const Vec mount{0.17 * x, -0.14, 0.17}, muzzle = mount + Vec{0, 0, 0.2};
    const Mesh barrels = cylinder(0.011, 0.2, kSteel, 4).ring(3, 0.018).pitched(90).at(mount);
    rig.limb("gun" + side, "body", mount, sphere(0.05, kDark, 6).at(mount) + barrels).pin("gun" + side, bone);
    rig.limb("muzzle" + side, "gun" + side, muzzle).pin("muzzle" + side, bone + 1);
}

Rig robotRig() {
    Rig rig;
    // The waist runs from -0.4 to -0.2. It sinks into the tank's top, at -0.62 + 0.25 = -0.37, and
    // into the boiler, which starts at -0.24, so no gap opens when the body bobs.
    rig.add("root", cylinder(0.11, 0.2, stripes(kDark, kSteel).tiled(0.1), 8).up(-0.4));
    rig.limb("body", "root", {}, torso()).pin("body", 1);

    // The right emitter fires along its -x with its z up; the left one along its +x.
    addArm(rig, "R", -1, 3, {6, 10, 14}, {-90, 0, 90});
    addArm(rig, "L", 1, 18, {21, 25, 29}, {0, -90, 0});
    addMissileRails(rig);
    rig.limb("canopy", "body", {0, 0.3, 0}).pin("canopy", 44).limb("seat", "body", {0, 0.22, 0.02}).pin("seat", 46);
    addGun(rig, "L", 1, 47);
    addGun(rig, "R", -1, 49);

    // Flattened to 0.06, the dome reaches z 0.36 and clears the core's 0.33. The disk closes its
    // back, which shows when the hatch is open.
    const Mesh hatch = dome(0.1, kTrim, 10).scaled(1, 0.6, 1).pitched(90) + disk(0.1, kDark, 10).pitched(-90);
    // The joint is 0.1 below the centre, the hatch's own radius, so it turns about its bottom edge
    // and falls open forwards and down.
    rig.limb("hatch", "body", kCore + Vec{0, -0.1, 0}, hatch.at(kCore)).pin("hatch", 52);
    rig.limb("core", "body", kCore + Vec{0, 0, 0.04}).pin("core", 53);
    // The tank's bone is at -0.62 + 0.12 = -0.5. The tank and treads are lowered by the same kAxle
    // in the recipe, which puts their undersides back at the floor.
    return rig.limb("tank", "root", {0, kFloor + kAxle, 0}).pin("tank", 55);
}

Motion snapping(int times) {
    // The same 14 degrees about each claw's own hinge. On the left arm claw 1 sits at 120 degrees,
    // so its share is 14 * cos 120 = -7 about x and -14 * sin 120, about -12, about y. The bones
    // exist as claw0L and claw0R; the name without a side moves both.
    return swing("claw0", {14, 0, 0}, times) + swing("claw1", {-7, -12, 0}, times) + swing("claw2", {-7, 12, 0}, times);
}

// From one pose to another, in the first third of the clip.
Motion shift(const std::string& limb, const Vec& from, const Vec& to) {
    // The last key repeats the target, so the new pose is held to the end and a following clip can
    // start from it.
    return turns(limb, {{0, from}, {0.35, to}, {1, to}});
}

// The stun: between standing (0) and hanging limp (1), with the hatch shut (0) or open (1).
Motion slumping(float limpFrom, float limpTo, float openFrom, float openTo) {
    constexpr Vec kHanging{55, 0, 0}, kSpread{0, 0, 25}, kOpenHatch{130, 0, 0};
    return shift("fore", kHanging * limpFrom, kHanging * limpTo) + shift("arm", kSpread * limpFrom, kSpread * limpTo) +
           shift("hatch", kOpenHatch * openFrom, kOpenHatch * openTo);
}

std::vector<Clip> robotClips() {
    // Starts from the full slump, where "stunned" leaves the robot. The two motions on the body
    // add up: it rocks while it leans back 10 degrees by the middle and then pitches forward to
    // 25.
    const Motion dying = slumping(1, 1, 1, 1) + swing("body", {0, 0, 6}, 9) + swing("fore", {30, 0, 0}, 5) +
                         turns("body", {{0.5, {-10, 0, 0}}, {1, {25, 0, 0}}});
    const Motion unfolding = turns("arm", {{0.3, {-120, 0, 30}}, {0.65, {-120, 0, 30}}}) + snapping(5);
    // "gethit" ends in the pose that "stunned" holds, and "stunrec" is the same slump run
    // backwards: limp for the first 0.65 of its length, 1.17 of 1.8, then up with the hatch
    // shutting. Change the slump in slumping, so that the three still join.
    return {
        {"idle", swing("arm", {6, 0, 3}, 3) + bob("body", {0, 0.008, 0}, 6) + snapping(4), 7.5},
        {"death", dying, 4},
        {"gethit", slumping(0, 1, 0, 1) + turns("body", {{0.2, {-18, 0, 0}}}), 1.1},
        {"intro", unfolding, 3.3},
        {"stunned", slumping(1, 1, 1, 1) + swing("body", {0, 0, 4}, 3), 5},
        {"stunrec", slumping(0, 1, 0, 1).reversed(), 1.8},
        {"grab", shift("claw0R", {}, {-30, 0, 0}) + shift("armL", {}, {25, 0, 20}), 1},
        // The lasers close like scissors, sweep up from the floor, and wave from side to side.
        {"laser01", turns("fore", {{0, {0, 55, 0}}, {0.7, {0, -14, 0}}, {1, {0, 20, 0}}}), 3},
        {"laser02", turns("fore", {{0, {35, -8, 0}}, {0.75, {-35, -8, 0}}, {1, {}}}), 3},
        {"laser03", swing("foreL", {-12, 35, 0}, 2) + swing("foreR", {12, 35, 0}, 2), 4},
    };
}

Mesh tank() {
    // The side outline is drawn with its nose at +x and then turned so that the nose points along
    // +z, the side the lamps are on.
    const Mesh hull =
        cutout({{-0.3, 0.06}, {0.3, 0.06}, {0.36, 0.16}, {0.2, 0.25}, {-0.3, 0.25}}, 0.38, metal(kDark).tiled(0.3));
    // Four wheels from z -0.26 to 0.259, between y 0.03 and 0.17, inside the loop of the tread.
    const Mesh wheels = cylinder(0.07, 0.16, kBrass, 8).rolled(-90).at(0.215, 0.1, -0.26).row(4, {0, 0, 0.173});
    return hull.turned(-90) + wheels.paired() + sphere(0.035, glow(kLamplight), 6).at(0.12, 0.19, 0.31).paired();
}

// A belt round the wheels. The game scrolls its picture along v.
Mesh tread(float x) {
    const Image cleats(16, 16, [](float, float v) { return Colour(v < 0.4f ? 0x9094a0 : 0x383440); });
    // The corners are pairs of z and y, going once round the belt.
    const Outline loop{{0.27, 0.2},    {0.37, 0.14},  {0.37, 0.06},  {0.27, 0.005},
                       {-0.27, 0.005}, {-0.37, 0.06}, {-0.37, 0.14}, {-0.27, 0.2}};
    Piece belt{.paint = picture("snuffer_tread", cleats)};
    float travelled = 0;
    // Goes one step past the last corner, back to the first: 9 pairs of vertices for 8 corners.
    // The seam needs its own pair because v has grown by the whole length there; sharing the first
    // pair would squeeze the picture backwards along the last stretch.
    for (int i = 0; i <= int(loop.size()); ++i) {
        const Vec2 point = loop[i % loop.size()];
        // Two vertices at each corner, 0.08 to either side of x. The picture repeats 12 times per
        // unit of length, so the cleats are evenly spaced on long and short stretches alike.
        for (const float u : {0.f, 1.f})
            belt.vertices.push_back({{x + 0.16f * (u - 0.5f), point.y, point.x}, {}, {u, travelled * 12}});
        travelled += (loop[(i + 1) % loop.size()] - point).length();
        // Joins this pair to the one before, so the first has nothing to join. For i = 1 the
        // triangles are 0, 2, 1 and 1, 2, 3.
        if (i > 0)
            belt.triangles.insert(belt.triangles.end(), {{2 * i - 2, 2 * i, 2 * i - 1}, {2 * i - 1, 2 * i, 2 * i + 1}});
    }
    // The vertices were given empty normals, and these are worked out from the triangles, so this
    // has to come after the loop.
    belt.computeNormals();
    return Mesh{{belt}}.twoSided();
}

// Its radius is also the measure of its hits and its glow.
Mesh missile() {
    const Mesh fin = cutout({{0, -0.02}, {0.06, -0.14}, {0, -0.11}}, 0.005, kHull);
    // Built upright and then pitched to fly along +z. The tube runs from -0.11 to 0.09, where the
    // nose begins.
    return (cylinder(0.026, 0.2, kTrim, 6).up(-0.11) + cone(0.03, 0.08, kHull, 6).up(0.09) + fin.ring(4)).pitched(90);
}

Rig pilotRig() {
    const Mesh goggles =
        (hoop(0.05, 0.016, kBrass, 8) + disk(0.05, glow(0xa0f0d0), 8)).pitched(90).at(0.06, 0.88, 0.16);
    const Mesh tufts = spike({0.1, 0.92, -0.02}, {0.3, 1.05, -0.04}, 0.07, 0xf0f0f0, 5);
    Rig rig =
        plainBiped({.height = 1, .girth = 1.1, .headSize = 1.15, .shirt = 0x7848a8, .trim = kBrass, .beard = 0xf0f0f0});
    // The goggles and tufts are measured on a biped of height 1, so they must be added before the
    // scaling.
    return rig.add("head", goggles.paired() + tufts.paired()).scale(0.24);
}

std::vector<Clip> pilotClips() {
    // The arms swing by opposite angles, so one hand pulls while the other pushes. The other two
    // driving clips build on this or leave it out altogether.
    const Motion driving = hold("arm", {-45, 0, 0}) + hold("fore", {-30, 0, 0}) + swing("armL", {12, 0, 0}, 2) +
                           swing("armR", {-12, 0, 0}, 2);
    return {
        {"pdrive", driving, 2},
        {"plook", driving + swing("head", {0, 45, 0}), 2.5},
        {"pangry", strike("arm", {-150, 0, 10}) + swing("fore", {25, 0, 0}, 4) + chatter(5), 1.2},
        {"pgethit", hit(), 0.7},
        {"ptalk", talk() + strike("armR", {-100, 0, 0}), 2},
    };
}

}  // namespace

RECIPE(robotBoss) {
    const Rig robot = robotRig(), pilot = pilotRig();
    disc.model(kFolder + "/robot.dff", robot);
    disc.clips(kFolder, robot, robotClips());
    disc.model(kFolder + "/pilot.dff", pilot);
    disc.clips(kFolder, pilot, pilotClips());
    disc.model(kFolder + "/canopy.dff", dome(0.185, 0xa0e0ff).scaled(1, 1.25, 1));
    // tank and tread measure height from the floor. Lowering all three models by kAxle puts their
    // origin at the axle; they must move by the same amount to stay together.
    disc.model(kFolder + "/tank.dff", tank().up(-kAxle));
    disc.model(kFolder + "/treadl.dff", tread(0.28).up(-kAxle));
    disc.model(kFolder + "/treadr.dff", tread(-0.28).up(-kAxle));
    disc.model(kFolder + "/missile.dff", missile());

    // Unseen, and centred on their bones, which lie differently on the two sides.
    disc.model(kFolder + "/col_body.dff", egg(0.27, 0.3, 0.27, kDark, 8));
    disc.model(kFolder + "/col_waist.dff", cylinder(0.11, 0.15, kDark, 6).up(-0.38));
    disc.model(kFolder + "/col_upper.dff", sphere(0.1, kDark, 6));
    disc.model(kFolder + "/col_fore.dff", sphere(0.09, kDark, 6));
    disc.model(kFolder + "/col_claw.dff", sphere(0.035, kDark, 4));
}
