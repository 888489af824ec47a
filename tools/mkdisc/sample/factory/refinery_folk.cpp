// The refinery's giant, who wakes a limb at a time, and Charlie, who looks after him.

#include "mkdisc/kit.h"
#include "mkdisc/sample/cast/faces.h"
#include "mkdisc/sample/factory/heads.h"

using namespace kit;
using factory::plainBiped;

namespace {

// Builds the giant, Charlie, and the scenery and key card that go with them. Each recipe makes one
// rig and passes that same rig to the model and to its clips, so that bones and motions agree. The
// giant's waking is driven by one table of limp limbs: its order decides which limb moves in which
// clip and which ones still hang, so the table and the lists of clip names have to stay in step.
constexpr int kEnamel = 0x68b8c8, kCream = 0xf0e4c0;
constexpr float kGiantHeight = 1.7;

Paint giantFace(bool awake) {
    Image face(64, 64, 0x283040);
    const Colour light = awake ? 0x90ffd0 : 0x607080;
    for (const float x : {0.28f, 0.72f}) {
        if (awake) face.dot({x, 0.38}, 0.13, light);
        if (!awake) face.stroke({{x - 0.12, 0.42}, {x + 0.12, 0.42}}, 0.06, light);
    }
    // Picture y runs downwards, so the awake mouth, whose middle is at 0.72 + 0.1 = 0.82, hangs
    // below its corners and smiles; asleep its middle is at 0.67 and the corners droop.
    const float smile = awake ? 0.1f : -0.05f;
    face.stroke({{0.28, 0.72}, {0.4, 0.72 + smile}, {0.6, 0.72 + smile}, {0.72, 0.72}}, 0.06, light);
    return picture(awake ? "botface2" : "botface1", face).glowing();
}

Rig giantRig() {
    Rig rig = biped({.height = 1,
                     .girth = 1.35,
                     .skin = kSteel,
                     .shirt = metal(kEnamel).tiled(0.3),
                     .trousers = kSteel,
                     .boots = kEnamel,
                     .trim = kBrass,
                     .head = Head::None});
    const Mesh aerial = cylinder(0.008, 0.08, kSteel, 4) + sphere(0.025, glow(0xff7060), 6).up(0.09);
    const Mesh ears = cylinder(0.05, 0.03, kBrass, 8).rolled(-90).at(0.15, 0.12, 0).paired();
    // The game looks for the second face by its name, so the model has to bring it along: it is inside the head.
    const Mesh faces =
        panel(0.24, 0.18, giantFace(false)).at(0, 0.12, 0.122) + panel(0.02, 0.02, giantFace(true)).up(0.12);
    // The head is 0.24 deep, so its front is at z 0.12 and the sleeping face at 0.122 lies just
    // clear of it; flush, the two would flicker.
    rig.add("head", (box(0.3, 0.24, 0.24, kCream) + faces + ears + aerial.up(0.24)).up(0.72));
    rig.add("chest", mountedGear(0.075, 8).at(0, 0.56, 0.165));
    return rig.scale(kGiantHeight);
}

// The limp poses, in the order in which the keys undo them.
struct Limp {
    std::string limb;
    Vec angles;
    Motion trial;  // its first movement
};

// giantClips matches these to its clip names by index, so a limb added or moved here needs its
// name added or moved there as well.
std::vector<Limp> limpParts() {
    return {{"head", {35, 0, 14}, swing("head", {0, 35, 0}, 2)},
            {"armR", {15, 0, -12}, strike("armR", {-150, 0, -20}) + swing("foreR", {0, 0, 25}, 3)},
            {"armL", {15, 0, 12}, strike("armL", {-150, 0, 20}) + swing("foreL", {0, 0, 25}, 3)},
            {"legR", {0, -30, 0}, turns("legR", {{0.3, {-40, 0, 0}}, {0.5, {}}, {0.7, {-40, 0, 0}}})},
            {"legL", {0, 30, 0}, turns("legL", {{0.3, {-40, 0, 0}}, {0.5, {}}, {0.7, {-40, 0, 0}}})}};
}

// From sitting on the floor with its legs out, to `upright` (0..1).
Motion seated(float upright = 0) {
    // At 0 the four keys are equal and the pose never changes. At 1 he sits until 0.2 and is up by
    // 0.8, which in the 3.5 of "stand" means rising from 0.7 to 2.8.
    const float sitting = 1 - upright;
    const Vec drop{0, -0.24, 0}, legs{-85, 0, 0};
    return shifts("root", {{0, drop}, {0.2, drop}, {0.8, drop * sitting}, {1, drop * sitting}}) +
           turns("leg", {{0, legs}, {0.2, legs}, {0.8, legs * sitting}, {1, legs * sitting}});
}

std::vector<Clip> giantClips() {
    const char* const wakings[] = {"head", "rarm", "larm", "rleg", "lleg"};
    const char* const idles[] = {"Hidle", "RAidle", "LAidle", "RLidle"};
    const std::vector<Limp> parts = limpParts();
    std::vector<Clip> clips{{"stand", seated(1) + strike("chest", {25, 0, 0}) + strike("arm", {-50, 0, 0}), 3.5},
                            {"talk01", idle() + wave(), 3}};
    for (std::size_t woken = 0; woken < parts.size(); ++woken) {
        Motion rest = seated();
        // Holds the limbs that come after the waking one: for woken = 1 these are armL, legR and
        // legL. The waking limb is left out because its keys below already start from the limp
        // angles, and a hold would add them a second time.
        for (std::size_t i = woken + 1; i < parts.size(); ++i) rest = rest + hold(parts[i].limb, parts[i].angles);
        const Limp& part = parts[woken];
        // The limp angles are gone by a quarter of the clip, 0.625 of 2.5; the trial movement is
        // added on top of that.
        clips.push_back({wakings[woken], rest + turns(part.limb, {{0, part.angles}, {0.25, {}}}) + part.trial, 2.5});
        // Four names serve five limbs: after the last one nothing hangs limp, and the size check
        // skips it. The head wakes first, so it is free to look about in each of these.
        if (woken < std::size(idles)) clips.push_back({idles[woken], rest + swing("head", {0, 18, 0}), 4});
    }
    return clips;
}

Rig charlieRig() {
    // The ring reaches down to 0.33 - 0.04 = 0.29, just into the end of the 0.3 handle, so no gap
    // shows.
    const Mesh spanner = box(0.035, 0.3, 0.02, kSteel) + hoop(0.04, 0.016, kSteel, 6).pitched(90).up(0.33);
    return plainBiped({.height = 0.3,
                       .girth = 1.15,
                       .shirt = cloth(0xe87830),
                       .trousers = cloth(0x385898),
                       .hair = 0x583018,
                       .hat = Hat::Cap,
                       .hatPaint = 0x385898,
                       .leftHand = spanner})
        .pin("handL", 7)
        .pin("handR", 8);
}

}  // namespace

RECIPE(refineryGiant) {
    const Rig rig = giantRig();
    disc.model("models/factory/npcs/grobot/grobot.dff", rig);
    disc.clips("models/factory/npcs/grobot", rig, giantClips());

    // Both are solid, and the giant is not: a crate at its back, and the rig that steadies it once it is up.
    const Mesh heap = box(0.7, 0.6, 0.4, planks()).at(0, 0, -0.5) + gear(0.25).pitched(-20).at(0.65, 0.24, -0.3);
    // The posts' outer faces are at x 0.69, hence a crossbar 1.38 long. Its underside at 1.9 is
    // above the tip of the giant's aerial, at 1.075 * 1.7, about 1.83.
    const Mesh posts = box(0.08, 1.9, 0.08, hazard().tiled(0.2)).at(0.65, 0, -0.4).paired();
    const Mesh frame =
        posts + box(1.38, 0.08, 0.08, kBrass).at(0, 1.9, -0.4) + bunting({-0.65, 1.9, -0.35}, {0.65, 1.9, -0.35});
    disc.scenery("models/factory/refinery/robosit.dff", heap, unshadowed(kIndoors));
    disc.scenery("models/factory/refinery/robostand.dff", frame, unshadowed(kIndoors));
}

RECIPE(charlie) {
    const Rig rig = charlieRig();
    // The stripe is 0.006 deep against the card's 0.004, so it shows on both faces. Centring comes
    // last and moves the two together.
    disc.model("models/factory/refinery/card.dff",
               (box(0.07, 0.045, 0.004, kEnamel) + box(0.07, 0.01, 0.006, glow(kGold)).up(0.025)).centred());
    disc.model("models/factory/npcs/charlie/charlie.dff", rig);
    // "give" is one frozen pose, the strike at its halfway point, and so does not move during the
    // clip.
    disc.clips("models/factory/npcs/charlie", rig,
               {{"idle", idle(), 3},
                {"talk01", talk(), 2},
                {"talk02", talk() + strike("armR", {-90, 0, -30}), 2},
                {"talk03", cheer() + chatter(6), 2},
                {"give", strike("arm", {-70, -15, 0}).frozenAt(0.5), 1}});
}
