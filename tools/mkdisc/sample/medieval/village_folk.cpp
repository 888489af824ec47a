// The people of the village, the woods and the snowy town. Their origins are 0.15 above their feet.

#include "mkdisc/kit.h"
#include "mkdisc/sample/cast/faces.h"

using namespace kit;

namespace {

constexpr float kWaistHeight = 0.15;
constexpr int kOswinsBeard = 0xd88838, kKingsBeard = 0xf4f0e8;

// The drop is the same for everyone and comes after scaling. The jester at 0.3 and the king at
// 0.34 both have their feet at -0.15; moved first, the drop would shrink to about 0.05.
Rig standing(Rig rig, float height) { return rig.scale(height).move({0, -kWaistHeight, 0}); }

Motion explaining() { return talk().repeated(2); }
Motion shrugging() { return idle() + chatter(9) + strike("arm", {-25, 0, 40}) + strike("fore", {-50, 0, 0}); }
Motion pointing() { return idle() + chatter(9) + strike("armL", {-95, 35, 0}) + strike("head", {0, 20, 0}); }

// It ends with both hands held out, and the gift appears between them.
Motion offering() {
    // Two equal keys hold the pose from 0.7 to the end, which is from 0.84 on in a clip of 1.2.
    return turns("arm", {{0.7, {-72, 0, 8}}, {1, {-72, 0, 8}}}) + turns("head", {{0.7, {10, 0, 0}}, {1, {10, 0, 0}}});
}

// Only idle takes the caller's motion. The talking and giving clips are the same for all who use
// this, so the undressed knight shivers just while he waits.
std::vector<Clip> courtlyClips(const Motion& resting) {
    return {{"idle", resting, 3},
            {"talk01", explaining(), 3},
            {"talk02", shrugging(), 3},
            {"talk03", pointing(), 3},
            {"give", offering(), 1.2}};
}

void knights(Disc& disc) {
    const Paint flannel = stripes(0xf0e8e0, 0xe07878).tiled(0.14);
    const Rig undressed = standing(biped({.height = 1,
                                          .girth = 1.15,
                                          .shirt = flannel,
                                          .trousers = flannel,
                                          .boots = kBone,
                                          .trim = kBone,
                                          .eyes = 0x3868b8,
                                          .hair = kOswinsBeard,
                                          .beard = kOswinsBeard,
                                          .sides = 8,
                                          .limbSides = 5,
                                          .coarse = true}),
                                   0.33);
    // The arms are held in front of the body; the shaking is a sway of 3 degrees at the hips, made
    // quick by its count of 14.
    const Motion shivering =
        idle() + hold("arm", {-25, -30, 0}) + hold("fore", {-70, -30, 0}) + swing("hips", {0, 3, 0}, 14);
    disc.model("models/medieval/npcs/gknight/gknight.dff", undressed);
    disc.clips("models/medieval/npcs/gknight", undressed, courtlyClips(shivering));

    Rig armoured = biped({.height = 1,
                          .girth = 1.2,
                          .shirt = metal(0xd8e4f8),
                          .trousers = kSteel,
                          .boots = 0xd8e4f8,
                          .cape = cloth(0x3870d0),
                          .eyes = 0x3868b8,
                          .beard = kOswinsBeard,
                          .hat = Hat::Plume,
                          .hatPaint = 0x4890f0,
                          .sides = 8,
                          .limbSides = 5,
                          .coarse = true});
    // A limb without a mesh, such as crown, only marks a place. This one is at 0.97 of a figure of
    // height 1, which standing brings to 0.17 above the origin, so it has to be added before that
    // call.
    armoured.add("head", dome(0.168, kSteel, 10).pitched(-28).at(0, 0.86, 0))
        .add("chest", cutout(star(4, 0.08, 0.03), 0.02, kGold).at(0, 0.57, 0.135) +
                          dome(0.075, kGold, 6).rolled(-30).at(0.17, 0.66, 0).paired())
        .limb("crown", "head", {0, 0.97, 0})
        .aim("crown", {-90, 0, 0})
        .pin("crown", 7)
        .pin("handL", 19)
        .pin("handR", 33);
    armoured = standing(armoured, 0.33);
    disc.model("models/medieval/npcs/gknight2/gknight2.dff", armoured);
    disc.clips("models/medieval/npcs/gknight2", armoured, courtlyClips(idle()));
}

void jester(Disc& disc) {
    Rig rig = biped({.height = 1,
                     .girth = 0.85,
                     .shirt = checks(0xf0c838, 0xd03878).tiled(0.2),
                     .trousers = stripes(0xd03878, 0xf0c838).tiled(0.2),
                     .boots = 0x38a8a0,
                     .trim = kGold,
                     .head = Head::Clown,
                     .hat = Hat::Jester,
                     .hatPaint = 0xd03878,
                     .rightHand = wand(0xff80d0),
                     .sides = 8,
                     .limbSides = 5,
                     .coarse = true});
    // rightPalm sits at the very joint of handR, which gives one place two pins, 32 and 42.
    rig.add("chest", torus(0.1, 0.035, kBone, 8).up(0.7))
        .limb("rightPalm", "handR", rig.joint("handR"))
        .pin("handR", 32)
        .pin("rightPalm", 42)
        .pin("handL", 43);
    rig = standing(rig, 0.3);
    // The last key repeats 720 rather than going back to nothing: two whole turns look the same as
    // none, so he ends facing as he began. A last key of {} would spin him backwards.
    const Motion pirouette =
        turns("root", {{0.1, {}}, {0.9, {0, 720, 0}}, {1, {0, 720, 0}}}) + strike("arm", {0, 0, 100});
    disc.model("models/medieval/npcs/jester/jester.dff", rig);
    // In idle, hips and head swing with the same count and opposite signs, so the head leans
    // against the body.
    disc.clips("models/medieval/npcs/jester", rig,
               {{"idle", idle() + swing("hips", {0, 0, 7}, 2) + swing("head", {0, 0, -10}, 2), 2.4},
                {"talk1", explaining(), 3},
                {"talk2", shrugging(), 3},
                {"talk3", pointing(), 3},
                {"talk4", sad() + chatter(8), 3},
                {"piro", pirouette, 1.6},
                {"stick", dance().repeated(2), 2},
                {"wand", wave() + chatter(6), 2},
                {"give", offering(), 1.2},
                {"kerblam", cast(), 2.6}});
}

// Both kings are made from this, so a change of dress shows on the free one and on the one in the
// stocks. The members have to be named in the order Figure declares them.
Figure kingsFigure() {
    return {.height = 1,
            .girth = 1.45,
            .shirt = cloth(0xc83048),
            .robe = diamonds(0xb02840, kGold).tiled(0.3),
            .cape = cloth(0xf4f0f0),
            .hair = kKingsBeard,
            .beard = kKingsBeard,
            .hat = Hat::Crown,
            .sides = 8,
            .limbSides = 5,
            .coarse = true};
}

void king(Disc& disc) {
    const Rig free = standing(biped(kingsFigure()).pin("handL", 27).pin("handR", 41), 0.34);
    disc.model("models/medieval/npcs/king/king.dff", free);
    disc.clips("models/medieval/npcs/king", free, courtlyClips(idle()));

    const Mesh board = box(0.8, 0.2, 0.05, planks().tiled(0.6)).at(0, 0.55, 0.17) +
                       box(0.07, 0.8, 0.07, wood()).at(0.42, 0, 0.17).paired() +
                       box(0.05, 0.08, 0.07, kGold).row(2, {0.07, 0, 0}).at(0.15, 0.5, 0.19).paired();
    // The board hangs on root, not on chest or hips, so it stays still while he stoops and sways
    // behind it.
    const Rig held = standing(biped(kingsFigure()).add("root", board), 0.34);
    // Every clip below includes this, since a clip without it would leave him standing upright
    // behind the board. The head goes back 28 against the chest's 30, which keeps his face to the
    // front.
    const Motion stooping = hold("chest", {30, 0, 0}) + hold("head", {-28, 0, 0}) + hold("arm", {-112, 0, 14});
    disc.model("models/medieval/npcs/kstocks/kstocks.dff", held);
    disc.clips("models/medieval/npcs/kstocks", held,
               {{"idle", stooping + swing("head", {3, 14, 0}), 3},
                {"talk01", stooping + chatter(9), 3},
                {"talk02", stooping + chatter(9) + swing("fore", {16, 0, 0}, 6), 3},
                {"talk03", stooping + chatter(9) + swing("hips", {0, 8, 0}, 4), 3}});
}

}  // namespace

RECIPE(villageFolk) {
    knights(disc);
    jester(disc);
    king(disc);
}
