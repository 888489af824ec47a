// Vorlak, who cannot abide a light: a long-fingered wraith with a candle snuffer for a hat. His origin is at his heart.

#include "mkdisc/sample/cast/faces.h"

using namespace kit;

namespace {

// He is added to what lies behind him, so whatever is dark about him is a hole.
constexpr int kRobe = 0x6838c8, kMantle = 0x9c48c0, kPallor = 0x88d890, kSnuffer = 0xb89040, kEmber = 0xff5828;
// Head, heart and snuffer are placed on a body of height 1; the scaling to kHeight is the last
// step of vorlakRig().
constexpr float kHeadRadius = 0.135, kHeight = 0.42;
constexpr Vec kHeadCentre{0, 0.82, 0.04}, kHeart{0, 0.56, 0.1};
constexpr float kSnufferTilt = -12;

Mesh slantedEyes(const Paint& paint) {
    return cutout({{0.12, -0.08}, {0.45, -0.12}, {0.68, 0.2}}, 0.12, paint).turned(18).at(0, 0.12, 0.98).paired();
}

Mesh head() {
    // The skull is tested in the frame of the upright snuffer, so this tilt has to be the one that
    // the snuffer gets below. The cut at 0.62 lies just above the snuffer's underside, which runs
    // from 0.5 to 0.55.
    const Transform intoSnuffer = Transform::rotation({kSnufferTilt, 0, 0}).rigidInverse();
    const Mesh crown = egg(0.9, 1.05, 0.92, kPallor, 10).where([&](Vec p) {
        return intoSnuffer.point(p).y < 0.62f;  // the rest is inside the snuffer
    });
    const Mesh skull = crown + egg(0.36, 0.27, 0.16, kInk, 5).rolled(22).at(0.38, 0.14, 0.75).paired();
    const Mesh features = slantedEyes(glow(0xffe040)) + spike({0, 0, 0.8}, {0, -0.4, 1.5}, 0.17, kPallor, 4) +
                          egg(0.5, 0.17, 0.25, kInk, 5).at(0, -0.55, 0.6) +
                          spike({0.3, -0.45, 0.78}, {0.28, -0.78, 0.84}, 0.08, kBone, 4).paired() +
                          spike({0.8, 0, 0}, {1.6, 0.45, -0.3}, 0.28, kPallor, 4).paired();
    const Path handle = curve({{0, 2.6, 0}, {0, 3, -0.2}, {0, 3, -0.7}, {0, 2.6, -0.8}, {0, 2.55, -0.5}}, 8);
    const Mesh snuffer =
        lathe({{0, 0.55}, {1.15, 0.5}, {0.88, 0.78}, {0.1, 2.6}}, kSnuffer) + tube(handle, 0.08, kSnuffer, 4);
    return skull + features + snuffer.pitched(kSnufferTilt);
}

// The lightning leaps between the claws, which the game knows by number.
void addClaws(Rig& rig) {
    // Entry i of both lists belongs to claw i, so each needs as many entries as the loop has
    // turns.
    constexpr std::array kRightNodes{12, 15, 18, 21}, kLeftNodes{29, 32, 35, 38};
    const Vec palm = rig.joint("handL");
    for (int i = 0; i < 4; ++i) {
        // Runs -1.5, -0.5, 0.5, 1.5, which centres the four fingers on the palm. The outer
        // knuckles lie 0.0525 to either side of it, and the claws splay a little further.
        const float spread = float(i) - 1.5f;
        const Vec knuckle = palm + Vec{0.025, -0.085, spread * 0.035f};
        const std::string name = "claw" + std::to_string(i);
        // The finger is fixed to the hand, and only the claw beyond the knuckle is a limb. Both
        // are modelled on the left: the finger is mirrored here, while pair() makes the claw for
        // both sides, with an R or an L after its name.
        const Mesh finger = horn({palm, knuckle}, 0.02, 0.014, kPallor, 4);
        rig.add("handL", finger).add("handR", finger.mirrored());
        rig.pair(name, "hand", knuckle, spike(knuckle, knuckle + Vec{-0.035, -0.1, spread * 0.012f}, 0.016, kPallor, 4))
            .pin(name + 'R', kRightNodes[i])
            .pin(name + 'L', kLeftNodes[i]);
    }
}

Rig vorlakRig() {
    Rig rig = biped({.height = 1,
                     .girth = 1.1,
                     .skin = kPallor,
                     .shirt = kRobe,
                     .trim = kSnuffer,
                     .head = Head::None,
                     .legless = true,
                     .sides = 8,
                     .limbSides = 5});
    const Mesh collar = cutout({{0, 0}, {0.14, 0}, {0.3, 0.26}, {0.17, 0.2}, {0.14, 0.33}, {0, 0.22}}, 0.015, kMantle);
    const Mesh cloak = cutout({{0, 0.04},
                               {0.22, 0.1},
                               {0.42, -0.06},
                               {0.5, -0.42},
                               {0.36, -0.28},
                               {0.3, -0.55},
                               {0.2, -0.36},
                               {0.1, -0.6},
                               {0, -0.4}},
                              0.012, kMantle)
                           .turned(14);
    const Mesh tatters = spike({0, 0.42, 0.085}, {0, 0.16, 0.19}, 0.055, kRobe, 4).ring(7);
    // The heart's joint is at kHeart, with the crystal 0.025 in front of it, and the mouth is a
    // joint without a mesh. The cloak takes the place of both wings, so a motion of the wings
    // moves the cloak.
    rig.add("chest", collar.turned(-18).at(0, 0.66, -0.09).paired() +
                         spike({0.14, 0.66, 0}, {0.3, 0.75, 0}, 0.06, kSnuffer, 5).paired())
        .add("hips", tatters)
        .replace("wingL", cloak)
        .replace("wingR", cloak.mirrored())
        .add("head", head().scaled(kHeadRadius).at(kHeadCentre))
        .add("jaw", spike({0, -0.72, 0.45}, {0, -1.6, 0.85}, 0.42, kPallor, 5).scaled(kHeadRadius).at(kHeadCentre))
        .limb("heart", "chest", kHeart, crystal(0.055, 0.15, glow(kEmber), 4).at(kHeart + Vec{0, 0, 0.025}))
        .limb("mouth", "head", kHeadCentre + Vec{0, -0.07, 0.13});
    addClaws(rig);
    rig.pin("handR", 10).pin("handL", 26).pin("heart", 41).pin("mouth", 43).nodes(45);
    // kHeart is measured on the unscaled body, so the move has to come before the scale. Only the
    // height is taken off: the heart ends up level with the origin and 0.1 * 0.42 = 0.042 in front
    // of it.
    return rig.move({0, -kHeart.y, 0}).scale(kHeight);
}

// The stance under each clip of the body. The arms are already held out and bent here, so the
// angles in a clip come on top of these.
Motion looming(const Motion& motion = {}) {
    Motion claws;
    // The names must match those made in addClaws(). The offsets 0, 0.15, 0.3 and 0.45 let the
    // claws ripple one after another.
    for (int i = 0; i < 4; ++i) claws = claws + swing("claw" + std::to_string(i), {0, 0, 20}, 2, float(i) * 0.15f);
    return motion + claws + bob("root", {0, 0.018, 0}) + swing("wing", {6, 10, 5}, 2) +
           swing("tail", {8, 0, 14}, 2, 0.3) + hold("arm", {-12, 0, 20}) + hold("fore", {-35, 0, 0});
}

Motion ranting(const Motion& gesture) { return looming(chatter(8) + gesture); }
// The head rolls against the hips to stay more upright: 22 at the hips gives -13.2 at the head.
// hold() keeps the lean for the whole clip, whereas banking() goes into its roll and out again.
Motion leaning(float roll) { return hold("hips", {12, 0, roll}) + hold("head", {-10, 0, -roll * 0.6f}); }
Motion banking(float roll) { return looming(strike("hips", {30, 0, roll}) + strike("arm", {0, 0, 40})); }

std::vector<Clip> talkingClips() {
    const Motion pinching = strike("armR", {-60, 0, 0}) + strike("foreR", {-45, 25, 0}) + swing("handR", {0, 35, 0}, 3);
    // Arm and chest share their key times, so that the body drives the arm: drawn back at 0.1,
    // thrown by 0.2, followed through until 0.88. In throw, which lasts 4, that is 0.4, 0.8 and
    // 3.52.
    const Motion hurling = turns("armR", {{0.1, {-165, 0, -15}}, {0.2, {-62, 10, 18}}, {0.88, {-66, 10, 18}}}) +
                           strike("foreR", {35, 0, 0}) + strike("armL", {25, 0, 30}) + strike("wing", {0, -15, 35}) +
                           turns("chest", {{0.1, {-14, -25, 0}}, {0.2, {16, 22, 0}}, {0.88, {14, 20, 0}}});
    return {
        {"idle", looming(idle()), 3},
        {"talk1", ranting(strike("arm", {-20, 0, 40}) + strike("wing", {0, -10, 30})), 3},
        {"talk2", ranting(pinching + strike("head", {8, -12, 0})), 3},
        {"talk3", ranting(strike("chest", {20, 0, 0}) + strike("armL", {-70, 0, -15})), 3},
        {"talk4", ranting(strike("arm", {-20, 0, -18}) + strike("fore", {-45, -50, 0}) + swing("hand", {20, 0, 0}, 5)),
         3},
        {"talk5", ranting(strike("arm", {-30, 0, 105}) + strike("head", {-18, 0, 0})), 3},
        {"uptalk", ranting(strike("head", {-32, 0, 0}) + strike("armR", {-130, 0, 0})), 3},
        {"laugh3", looming(laugh().repeated(2) + strike("wing", {0, -10, 35})), 2.6},
        {"throw", looming(hurling + strike("jaw", {20, 0, 0})), 4},
    };
}

std::vector<Clip> fightingClips() {
    // Shared by lightng, breath and grnbms. Their poses are held, not struck, so those clips can
    // repeat without dropping back to rest in between.
    const Motion trembling = swing("chest", {3, 3, 0}, 6) + hold("jaw", {22, 0, 0});
    const Motion writhing =
        swing("chest", {14, 20, 0}, 4) + swing("head", {10, 0, 18}, 5) + swing("arm", {35, 0, 30}, 4);
    // newdie gives the hips and arms a single key at 1, so he sinks through the whole clip and
    // ends in that pose, with no return.
    return {
        {"hover", looming(hold("arm", {-35, 0, 8}) + swing("head", {3, 8, 0})), 2},
        {"fly", looming(hold("hips", {52, 0, 0}) + hold("head", {-42, 0, 0}) + hold("arm", {35, 0, 15})), 1.2},
        {"bankL", banking(-35), 1},
        {"bankR", banking(35), 1},
        {"strafeL", looming(leaning(-22)), 1.4},
        {"strafeR", looming(leaning(22)), 1.4},
        {"look", looming(swing("head", {0, 45, 0}) + strike("chest", {22, 0, 0}) + strike("arm", {-45, 0, 10})), 2},
        {"gethit", looming(hit()), 0.6},
        {"lightng", looming(hold("arm", {-75, 0, 25}) + hold("wing", {0, -15, 35}) + trembling), 1},
        {"breath",
         looming(hold("chest", {18, 0, 0}) + hold("head", {-10, 0, 0}) + hold("arm", {40, 0, 30}) + trembling), 1},
        {"grnbms",
         looming(hold("chest", {14, 0, 0}) + hold("arm", {-10, 0, 25}) + hold("fore", {28, 0, 0}) + trembling), 1},
        {"spasm", looming(writhing + strike("jaw", {25, 0, 0})), 2.5},
        {"newdie", looming(writhing + turns("hips", {{1, {-55, 0, 0}}}) + turns("arm", {{1, {-120, 0, 20}}})), 4},
    };
}

// All that is left of him at the end.
Rig eyesRig() {
    const Mesh eye =
        cutout({{0.03, -0.025}, {0.1, -0.04}, {0.16, -0.005}, {0.185, 0.055}, {0.1, 0.03}}, 0.01, glow(0xffe040)) +
        egg(0.01, 0.03, 0.008, glow(0xc02810), 6).at(0.105, -0.004, 0.006);
    return Rig().pair("eye", "root", {0.1, 0, 0}, eye);
}

}  // namespace

RECIPE(vorlak) {
    const std::string folder = "models/bosses/vorlak/";
    const Rig rig = vorlakRig();
    disc.model(folder + "vorlak.dff", rig);
    disc.clips(folder, rig, talkingClips());
    disc.clips(folder, rig, fightingClips());

    const Rig eyes = eyesRig();
    // The empty key at 0.8 keeps the eyes open until then. Turned by 85 degrees the flat shapes
    // are nearly edge-on, and they are open again by 0.92: in a clip of 3, the blink runs from 2.4
    // to 2.76.
    const Motion blink = turns("eye", {{0.8, {}}, {0.86, {85, 0, 0}}, {0.92, {}}});
    disc.model(folder + "eyes.dff", eyes);
    disc.clips(folder, eyes,
               {{"veyeidle", blink + swing("root", {0, 10, 0}), 3},
                {"veyetalk", blink + swing("eye", {18, 0, 7}, 5) + swing("root", {0, 0, 4}, 2), 3}});
}
