// The fairground's clowns and their tents, and the big top's acrobats, who share the clowns' skeleton.

#include "mkdisc/sample/carnival/figures.h"

using namespace kit;

namespace {

constexpr const char* kFolder = "models/carnival/baddies/clown";
constexpr int kGreasepaint = 0xfaf4f0;
constexpr float kHeight = 0.32;
constexpr float kTentOrigin = 0.2;  // above its foot

// Everything is placed on a figure of height 1 and shrunk at the end, so new parts must be added
// before the scaling. The coarse body comes without feet because the shoes below take their place.
Rig clownRig(const Paint& suit, Colour bright, Colour wig) {
    Rig rig = coarseBiped({.height = 1,
                           .girth = 1.35,
                           .headSize = 1.1,
                           .skin = kGreasepaint,
                           .shirt = suit,
                           .trousers = suit,
                           .boots = 0xe03838,
                           .trim = bright,
                           .head = Head::Clown},
                          {.trunk = 5, .head = 7, .features = 4, .shoulders = 3, .ears = false, .feet = false});
    const Mesh tufts = sphere(0.075, wig, 4).at(0.16, 0.91, -0.02).paired() + sphere(0.09, wig, 4).at(0, 0.88, -0.12);
    const Mesh cap = cone(0.095, 0.2, bright, 6).up(0.99) + sphere(0.035, wig, 3).up(1.2);
    // Measured from the shin's joint, not from the ground: the knee is 0.18 up, so a centre 0.135
    // below it leaves 0.045, the shoe's own half height, and the sole touches the ground.
    const Mesh shoe = egg(0.075, 0.045, 0.11, 0xe03838, 4).at(0, -0.135, 0.11);
    // A flat ruff: its rim is too thin to see.
    const Mesh ruff =
        prism(star(7, 0.22, 0.14), 0.025, kGreasepaint).where([](Vec p) { return p.y < 0.001f || p.y > 0.024f; });
    // The pompom's limb sits at 1.2, where the cap's ball is, and has to exist before it can be
    // pinned.
    rig.add("head", tufts + cap)
        .add("chest", ruff.up(0.675) + sphere(0.03, wig, 3).at(0, 0.5, 0.15).row(2, {0, 0.09, 0}))
        .attach("shinL", shoe)
        .attach("shinR", shoe)
        .limb("pompom", "head", {0, 1.2, 0})
        .pin("head", 26)
        .pin("pompom", 30)
        .scale(kHeight);

    // The game stands a clown 0.6 of his box's radius above the ground.
    const Vec top = rig.mesh().bounds().high;
    // The radius is measured from the waist, but the waist depends on the radius, so the equation
    // is solved by repetition. With a top at {0, 0.4, 0} the rounds give 0.24, 0.096, 0.1824 and
    // close in on 0.15, which is 0.6 of the remaining 0.25. Each round leaves at most 0.6 of the
    // error, so twenty are ample. The bounds must be taken after scaling.
    float waist = 0;
    for (int i = 0; i < 20; ++i) waist = 0.6f * RwV3dLength(top - Vec{0, waist, 0});
    return rig.move({0, -waist, 0});
}

Motion waddle() { return walk() + swing("root", {0, 0, 7}) + hold("arm", {0, 0, 18}); }

std::vector<Clip> clownClips() {
    // The arms swing by opposite amounts, so one rises while the other falls.
    const Motion juggle = hold("fore", {-80, 0, 0}) + swing("armL", {20, 0, 0}, 4) + swing("armR", {-20, 0, 0}, 4);
    // Chest, head and arms share the key times 0.35 and 0.55, so the whole body winds back and
    // flings forward together. Move one time and the others have to follow.
    const Motion headToss = turns("chest", {{0.35, {-30, 0, 0}}, {0.55, {42, 0, 0}}}) +
                            turns("head", {{0.35, {-25, 0, 0}}, {0.55, {30, 0, 0}}}) +
                            turns("arm", {{0.35, {-150, 0, 20}}, {0.55, {40, 0, 40}}});
    return {{"clwnidle1", idle() + juggle + hold("head", {-14, 0, 0}), 2},
            {"clwnidle2", laugh(), 1.6},
            {"clwnattk", headToss, 1.5},
            {"clwndie2", die(), 1.1},
            {"clwnhit", hit(), 0.5},
            {"clwnhit2", hit() + turns("root", {{0.4, {0, 50, 0}}}), 0.6},
            {"clwnrun", run(), 0.6},
            {"clwnwalk", waddle(), 1.1}};
}

std::vector<Clip> acrobatClips() {
    const Motion armsOut = hold("arm", {0, 0, 72});
    // Opposite signs pair the left arm with the right leg, as in a crawl. The climb and the crawl
    // both build on this and differ mainly in how far the arms are held up, -135 against -70.
    const Motion clamber = swing("armL", {30, 0, 0}) + swing("armR", {-30, 0, 0}) + swing("legL", {-28, 0, 0}) +
                           swing("legR", {28, 0, 0}) + hold("leg", {-35, 0, 0}) + hold("shin", {55, 0, 0});
    // The leg kicks out at 0.45, just when the chest tips furthest, to -32.
    const Motion teeter = turns("chest", {{0.2, {0, 0, 26}}, {0.45, {0, 0, -32}}, {0.7, {0, 0, 20}}}) +
                          turns("legL", {{0.45, {0, 0, 55}}}) + swing("arm", {35, 0, 0}, 4);
    // The root sinks at the same key as the legs fold; without that the feet would lift instead of
    // the body going down.
    const Motion crouch = turns("leg", {{0.5, {-60, 0, 15}}}) + turns("shin", {{0.5, {100, 0, 0}}}) +
                          shifts("root", {{0.5, {0, -0.1, 0}}});
    // In "clwntoff" the empty key at 0.7 keeps the root in place through most of the bow, before
    // the hop up by 0.12 and the drop to -0.5.
    return {
        {"clwntbal", armsOut + teeter, 2.2},
        {"clwnclmb", clamber + hold("arm", {-135, 0, 0}), 0.9},
        {"clwntwlk", armsOut + swing("legL", {16, 0, 0}) + swing("legR", {-16, 0, 0}) + swing("chest", {0, 0, 7}), 1.8},
        {"clwntfll", hold("arm", {0, 0, 130}) + swing("arm", {0, 0, 25}, 2) + hold("leg", {-20, 0, 28}), 0.7},
        {"clwnbou2", armsOut + crouch, 0.5},
        {"clwntcwl", clamber + hold("chest", {55, 0, 0}) + hold("head", {-45, 0, 0}) + hold("arm", {-70, 0, 0}), 0.9},
        {"clwntoff", bow() + shifts("root", {{0.7, {}}, {0.82, {0, 0.12, 0}}, {1, {0, -0.5, 0}}}), 1.6},
        {"clwndrop", hold("arm", {0, 0, 150}) + swing("leg", {20, 0, 0}, 2), 0.8}};
}

// Each beating leaves it lower and more crooked. It stands on the ground, so it has no floor.
Mesh clownTent(float wallHeight, float peak, float lean) {
    const Paint canvas = stripes(0x8040c0, 0xffd860).tiled(0.38);
    // Before the wall's flat front, which leans in.
    const Mesh door = face({{0.13, 0, 0.34}, {0, wallHeight, 0.3}, {-0.13, 0, 0.34}}, kInk);
    // A single sheet, so it needs both sides to be seen from behind. It spans peak - 0.01 to peak
    // + 0.06, just under the top of the pole.
    const Mesh pennant = face({{0, 0, 0}, {0.11, 0.035, 0}, {0, 0.07, 0}}, 0x50e0a0).twoSided().up(peak - 0.01);
    // The eaves overhang the wall by 0.04. The roof's middle ring lies inside the straight line
    // from eaves to peak, which makes it sag: for a wall of 0.3 and a peak of 0.6 it is at height
    // 0.435 with radius 0.12, where a straight roof would have 0.187.
    const Mesh whole = lathe({{0.34, 0}, {0.3, wallHeight}}, canvas, 8) +
                       lathe({{0.34, wallHeight}, {0.12, mix(wallHeight, peak, 0.45)}, {0, peak}},
                             stripes(0xe04060, 0xfaf0dc).tiled(0.38), 8) +
                       door + pennant + lathe({{0.008, 0}, {0.008, peak + 0.07f}, {0, peak + 0.07f}}, kBrass, 3);
    // The sideways shift grows with the square of the height, so the foot stays put: with a lean
    // of 0.5, a point 0.42 up moves 0.088. The side leaned toward also sinks and the other rises.
    // A lean of 0 changes nothing.
    const Mesh bent = whole.warped([=](Vec p) { return Vec{p.x + lean * p.y * p.y, p.y * (1 - lean * p.x), p.z}; });
    // Lowered last, because the warp counts on the ground being at height 0.
    return (lean == 0 ? bent : bent.rough(0.02)).up(-kTentOrigin);
}

}  // namespace

RECIPE(clowns) {
    const Rig clown = clownRig(diamonds(0x7038b0, 0x60e080).tiled(0.3), 0x60e080, 0xff7820);
    disc.model(std::string(kFolder) + "/clown.dff", clown);
    disc.model(std::string(kFolder) + "/acrobat.dff",
               clownRig(starry(0x38a0f0, 0xffffff).tiled(0.4), 0xffd840, 0xff70b0));
    // Both sets are made from the one rig. They fit the acrobat because clownRig builds him with
    // the same joints and only other paints, so a change of proportions has to reach both.
    disc.clips(kFolder, clown, clownClips());
    disc.clips(kFolder, clown, acrobatClips());

    // Wall and peak shrink from tent to tent, and the last lean is negative, so that one tips to
    // the other side.
    disc.scenery("models/carnival/clowntent.dff", clownTent(0.3, 0.6, 0));
    disc.scenery("models/carnival/clowntent1.dff", clownTent(0.24, 0.42, 0.5));
    disc.scenery("models/carnival/clowntent2.dff", clownTent(0.12, 0.25, -0.9));
}
