// Brodun, the jack-in-the-box: his body, his spring, his box, and the small boxes and cannons that beat him.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

constexpr const char* kFolder = "models/carnival/baddies/jack/";
constexpr int kPlum = 0x7030a8, kLime = 0x78d838, kCherry = 0xe02840, kChalk = 0xf8f0ec;
// Joints are given in the rig's space, not from the parent's joint, so a part's mesh is moved by
// the same vector as its joint. The shoulder, elbow and hand below are those of the left side, at
// +x; pair() mirrors them for the right.
constexpr Vec kHead{0, 1, 0.02};
constexpr Vec kShoulder{0.4, 0.52, 0}, kElbow{0.52, 0.18, 0}, kHand{0.58, -0.16, 0};
constexpr Vec kHammerHead{-0.58, -0.85, 0};

std::string file(std::string_view name) { return std::string(kFolder) + std::string(name) + ".dff"; }

Mesh face() {
    // Built round its own middle, so that the roll and turn tilt it in place; the move and the
    // mirroring have to come after. At (0.14, 0.08, 0.3) it is 0.34 from the head's centre, just
    // under the skin of the 0.36 ball.
    const Mesh eye = egg(0.095, 0.075, 0.04, kInk, 6) + sphere(0.04, glow(0xff4020), 5).at(0, 0, 0.025) +
                     box(0.2, 0.035, 0.04, kPlum).up(0.075);
    // These points lie about 0.35 from the head's centre, so roughly half the tube's thickness
    // stands out of the skin.
    const Mesh grin = tube(
        curve({{-0.24, -0.07, 0.24}, {-0.13, -0.16, 0.29}, {0, -0.18, 0.31}, {0.13, -0.16, 0.29}, {0.24, -0.07, 0.24}},
              9),
        0.035, kCherry, 5);
    return sphere(0.36, kChalk, 10) + eye.rolled(18).turned(22).at(0.14, 0.08, 0.3).paired() + grin +
           spike({0, -0.02, 0.3}, {0, -0.08, 0.62}, 0.075, kCherry) + torus(0.3, 0.055, kGold, 8).up(0.22);
}

// One of the cap's two horns, in three limbs from the given bone on.
void addHorn(Rig& rig, const std::string& name, float side, int colour, int node) {
    const Vec points[] = {
        {0.1f * side, 1.24, 0}, {0.32f * side, 1.52, 0}, {0.6f * side, 1.56, 0}, {0.76f * side, 1.32, 0}};
    const float radii[] = {0.21, 0.13, 0.075, 0.02};
    std::string parent = "head";
    // Limb i turns at points[i] and tapers to points[i + 1], where a ball as thick as the next
    // limb fills the bend; the last ends in a gold ball instead. With node 11 the left horn's
    // limbs get bones 11, 12 and 13, each hanging from the one before.
    for (int i = 0; i < 3; ++i) {
        const std::string limb = name + std::to_string(i);
        Mesh mesh = horn({points[i], points[i + 1]}, radii[i], radii[i + 1], colour, 6);
        mesh += i < 2 ? sphere(radii[i + 1], colour, 6).at(points[i + 1]) : sphere(0.075, kGold, 6).at(points[3]);
        rig.limb(limb, parent, points[i], mesh).pin(limb, node + i);
        parent = limb;
    }
}

Rig jackRig() {
    const Paint motley = diamonds(kPlum, kLime).tiled(0.5);
    // The two buttons follow the swell of the body: at heights 0.24 and 0.43 they are 0.3 and 0.37
    // out, where the lathe's radius is about 0.296 and 0.376.
    const Mesh trunk =
        lathe({{0, -0.05}, {0.3, -0.05}, {0.24, 0.12}, {0.38, 0.42}, {0.3, 0.64}, {0, 0.7}}, motley, 10) +
        prism(star(10, 0.52, 0.32), 0.05, kChalk).up(0.63) + torus(0.27, 0.05, kGold, 8) +
        sphere(0.055, kCherry, 5).at(0, 0.24, 0.3).row(2, {0, 0.19, 0.07});
    const Mesh mallet = rod({0, 0, -0.27}, {0, 0, 0.27}, 0.19, stripes(kCherry, kGold).tiled(0.5), 10).at(kHammerHead);
    // The hammer is in the right hand, so its grip mirrors kHand. It shares x and z with the
    // hammer's head, which makes the haft hang straight down.
    const Vec grip{-kHand.x, kHand.y, kHand.z};

    Rig rig;
    rig.limb("chest", "root", {0, 0.35, 0}, trunk).limb("neck", "chest", {0, 0.85, 0});
    rig.limb("head", "neck", kHead, face().at(kHead));
    addHorn(rig, "leftHorn", 1, kLime, 11);
    addHorn(rig, "rightHorn", -1, kPlum, 16);
    // The eyes and the ball are joints without a mesh: the eyes' are 0.04 in front of those
    // painted on the face, the ball's 0.3 below the left hand. The haft turns about its middle, at
    // y = (-0.16 - 0.85) / 2 = -0.505.
    rig.limb("jaw", "head", {0, 0.82, 0.1}, box(0.24, 0.06, 0.06, 0xffffff).at(0, 0.82, 0.32))
        .pair("eye", "head", kHead + Vec{0.14, 0.08, 0.34})
        .pair("arm", "chest", kShoulder, sphere(0.15, kLime, 7).at(kShoulder) + tube({kShoulder, kElbow}, 0.07, motley))
        .pair("fore", "arm", kElbow, sphere(0.085, kLime, 6).at(kElbow) + horn({kElbow, kHand}, 0.06, 0.1, motley))
        .pair("hand", "fore", kHand, sphere(0.125, kChalk, 7).at(kHand))
        .limb("haft", "handR", (grip + kHammerHead) * 0.5f, rod(grip, kHammerHead, 0.035, wood()))
        .limb("hammer", "haft", kHammerHead, mallet)
        .limb("ball", "handL", kHand + Vec{0, -0.3, 0});

    // The horns are not here because addHorn pins them itself, to 11 to 13 and 16 to 18; none of
    // these numbers repeats one of those.
    const std::pair<const char*, int> bones[] = {{"chest", 1},  {"neck", 5},   {"head", 6},    {"jaw", 22},
                                                 {"eyeR", 27},  {"eyeL", 29},  {"armR", 31},   {"foreR", 32},
                                                 {"handR", 33}, {"haft", 35},  {"hammer", 36}, {"armL", 38},
                                                 {"foreL", 39}, {"handL", 40}, {"ball", 41}};
    for (const auto& [limb, node] : bones) rig.pin(limb, node);
    // The lasers leave against the eyes' up, and the gun fires along the hammer's.
    return rig.aim("eyeL", {-90, 0, 0}).aim("eyeR", {-90, 0, 0}).aim("hammer", {180, 0, 0});
}

std::vector<Clip> jackClips() {
    // The right horn swings out of step with the left by 0.3, so that the two don't nod together.
    const Motion bells = swing("leftHorn1", {0, 0, 14}, 3) + swing("rightHorn1", {0, 0, 14}, 3, 0.3);
    const Motion ready = bells + hold("arm", {-25, 0, 22}) + hold("fore", {-75, 0, 0});
    // Popin ends lowered by 0.3 with the arms drawn in, and popout plays the same motion
    // backwards, so it starts in the pose where popin stopped. Its extra lift of the arms waits
    // until 0.4 to leave that start alone.
    const Motion duck =
        turns("arm", {{0.5, {0, 0, -18}}, {1, {0, 0, -18}}}) + shifts("root", {{0.3, {}}, {1, {0, -0.3, 0}}});
    // Key times are shares of the clip's length. The arm is already raised at 0, goes back to -190
    // by 0.3 and comes down by 0.62, which is 0.68 into a clip of 1.1.
    const Motion smash =
        turns("armR", {{0, {-150, 0, 0}}, {0.3, {-190, 0, 0}}, {0.62, {-72, 0, 22}}, {1, {-60, 0, 22}}});
    const Motion pitch =
        turns("armL", {{0, {-150, 0, 20}}, {0.45, {-200, 0, 20}}, {0.6, {-70, 0, 0}}, {1, {-40, 0, 0}}});
    const Motion flail = swing("arm", {50, 0, 30}, 9) + hold("arm", {0, 0, 95}) + swing("head", {0, 35, 12}, 7) + bells;
    return {
        {"idle", ready + swing("chest", {0, 0, 7}, 2) + swing("arm", {14, 0, 0}, 2) + bob("jaw", {0, 0.01, 0}, 8), 3.4},
        {"hammer", smash + hold("armL", {20, 0, 50}), 1.1},
        {"gethit", ready + turns("chest", {{0.3, {-35, 0, 0}}}), 0.8},
        {"popin", duck, 1.1},
        {"popout", duck.reversed() + turns("arm", {{0.4, {}}, {0.7, {0, 0, 130}}}), 1.5},
        {"throw", pitch + hold("foreR", {-75, 0, 0}), 1.5},
        {"turn", bells + hold("armR", {-55, 0, -15}) + swing("armR", {22, 0, 0}) + hold("armL", {0, 0, 85}), 1.6},
        {"die", flail + turns("chest", {{0.75, {-20, 0, 0}}, {1, {85, 0, 0}}}), 4},
        {"dazed", bells + hold("chest", {14, 0, 0}) + swing("head", {16, 0, 0}) + swing("head", {0, 0, 16}, 1, 0.25),
         1.5}};
}

// Eleven turns, each a bone, and three more bones at the top.
Rig springRig() {
    constexpr float kPitch = 0.16;
    // One turn in steps of 45 degrees, from kPitch below its joint up to the joint's height. It
    // starts and ends at the same x and z, so the next turn carries on from it without a gap.
    Path turn;
    for (int i = 0; i <= 8; ++i)
        turn.emplace_back(0.24f * sine(45.0f * float(i)), kPitch * (float(i) / 8 - 1),
                          0.24f * cosine(45.0f * float(i)));
    Rig rig;
    std::string parent = "root";
    for (int bone = 1; bone <= 14; ++bone) {
        const std::string name = "coil" + std::to_string(bone);
        // Bone 1 is at 0.16 with its turn standing on y = 0, and bone 11 is at 1.76. Bones 12 to
        // 14 stay at 1.76 with an empty mesh.
        const Vec joint{0, kPitch * float(std::min(bone, 11)), 0};
        rig.limb(name, parent, joint, bone <= 11 ? tube(turn, 0.035, kSteel, 4).at(joint) : Mesh{}).pin(name, bone);
        parent = name;
    }
    return rig;
}

// A painted cube on y = 0, with a star on each side and gilt edges.
Mesh toyBox(float width, float height, const Paint& top) {
    const float relief = width * 0.03f;  // the star's, whose back is against the side
    // The star is centred on the side's plane, so half its thickness stands out; where() drops its
    // hidden back, with 1e-5 to spare for rounding. One gilt post a side is enough, as the ring of
    // four puts one at each corner.
    const Mesh side = panel(width, height, diamonds(kCherry, kGold).tiled(width / 2)).up(height / 2) +
                      cutout(star(5, height * 0.34f, height * 0.15f), relief, kLime)
                          .where([=](Vec p) { return p.z > -relief / 2 + 1e-5f; })
                          .up(height / 2) +
                      box(width * 0.08f, height, width * 0.08f, kGold).at(width / 2, 0, 0);
    // The top lies a little below the rim: at 1.261 in a box 1.3 high.
    return side.ring(4, width / 2) + panel(width, width, top).pitched(-90).up(height * 0.97f);
}

// It turns about x.
Mesh crank(float size) {
    return (rod({0, 0, 0}, {0.5, 0, 0}, 0.08, kBrass) + beam({0.5, -0.1, 0}, {0.5, 1, 0}, 0.16, kBrass) +
            rod({0.5, 0.92, 0}, {1.1, 0.92, 0}, 0.13, kPlum))
        .scaled(size);
}

// The breech is 2.2 above the origin, with the fuse just behind it. The pillar rises out of the floor, into its cap.
Mesh cannonOnPillar() {
    // Modelled upright with its muzzle at the top and the fuse at -0.15, then pitched by 76
    // degrees, so that it points along +z with 14 degrees of rise.
    const Mesh barrel = lathe({{0, -0.1}, {0.13, -0.06}, {0.11, 0.5}, {0.15, 0.6}, {0.09, 0.6}, {0, 0.5}},
                              starry(0x3058c8, kGold).tiled(0.4), 8) +
                        lathe({{0.09, -0.122}, {0.132, -0.1}, {0.09, -0.078}, {0.09, -0.122}}, glow(0xffa030), 6) +
                        sphere(0.045, glow(0xfff0a0), 4).up(-0.15);
    // The pillar is an open tube whose top, at 2.45 - 0.5 = 1.95, is hidden in the cap between 1.9
    // and 2. The iron block stands on that cap, so its underside is left out.
    return lathe({{0.16, 0}, {0.16, 2.45}}, stripes(0x3058c8, kChalk).tiled(0.5), 8).at(0, -0.5, 0.15) +
           lathe({{0.16, 0}, {0.24, 0.1}, {0, 0.1}}, kGold, 8).at(0, 1.9, 0.15) +
           box(0.12, 0.2, 0.16, kIron).where([](Vec p) { return p.y > 0; }).at(0, 2, 0.2) + barrel.pitched(76).up(2.2);
}

}  // namespace

RECIPE(jack) {
    // The same rigs go to the models and to their clips, so that the limbs named in a clip are
    // those of the model.
    const Rig jack = jackRig(), spring = springRig();
    disc.model(file("jack"), jack);
    disc.clips("models/carnival/baddies/jack", jack, jackClips());
    disc.model(file("spring"), spring);
    disc.clips("models/carnival/baddies/jack", spring, {{"spring", {}, 1}});

    // What his bones collide with.
    for (const auto& [name, size] : {std::pair{"big", 0.62f}, {"middling", 0.3f}, {"small", 0.18f}}) {
        disc.model(file(std::string("col") + name), box(size, size, size, kInk).centred());
    }

    // Moved by half its width of 1.7, the lid has its back edge at z = 0, and so it turns about
    // that edge.
    const Mesh lid = box(1.7, 0.07, 1.7, starry(kPlum, kGold).tiled(0.8)) + prism(star(5, 0.6, 0.26), 0.09, kLime);
    disc.scenery(file("box"), toyBox(1.6, 1.3, 0x100818).up(-0.9));
    disc.scenery(file("lid"), lid.at(0, 0, 0.85));
    disc.scenery(file("crank"), crank(0.45));
    // Lowered by half its height, the small box is centred on its origin. The counter's crank
    // starts at x = 0.12, the face of the same box, before both are shrunk to 0.4.
    disc.model(file("smallbox"), toyBox(0.24, 0.24, kPlum).up(-0.12));
    disc.model(file("smallcrank"), crank(0.1));
    disc.model(file("counter"), (toyBox(0.24, 0.24, kPlum).up(-0.12) + crank(0.1).at(0.12, 0, 0)).scaled(0.4));
    disc.model(file("cannon"), cannonOnPillar());
    disc.model(file("rubble"), boulder(0.06, rock(0x8878a0)).centred());
}
