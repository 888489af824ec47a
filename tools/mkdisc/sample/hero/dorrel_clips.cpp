// Dorrel's clips. He has no weight and no feet, so every one of them is a pose laid over floating or flying.
#include <algorithm>
#include <stdexcept>

#include "mkdisc/sample/hero/dorrel.h"

using namespace kit;

namespace {

// Into a pose and out of it again; and into a pose for good.
Motion pose(const std::string& limb, const Vec& angles) { return turns(limb, {{0.2, angles}, {0.8, angles}}); }
// The key at 1 repeats the angles of the key at 0.6, so the limb is still in the pose when the
// clip ends. pose() has its last key at 0.8 and so has time to come back.
Motion settle(const std::string& limb, const Vec& angles) { return turns(limb, {{0.6, angles}, {1, angles}}); }

// A wave runs down the tail, and all that hangs on him follows late.
Motion trailing(int cycles, float strength) {
    // The strength scales the angles alone and leaves the timing as it is: at 1.3 the 7 degrees of
    // tail1 become 9.1.
    const auto sway = [&](const char* limb, const Vec& angles, float lag, int speed = 1) {
        // Both factors are whole numbers, so each limb makes whole swings in a clip and ends where
        // it began. With 2 cycles the tail swings twice and the scarf, at speed 2, four times.
        return swing(limb, angles * strength, cycles * speed, -lag);
    };
    // The lag grows with the distance from the body, from 0 at tail1 to 0.42 at tail4, and that is
    // what makes the wave. The two scarf ends start from 0.1 and 0.5, so that they do not swing in
    // step.
    return sway("tail1", {3, 0, 7}, 0) + sway("tail2", {4, 6, 11}, 0.14) + sway("tail3", {6, 16, 8}, 0.28) +
           sway("tail4", {10, 24, 0}, 0.42) + sway("cap1", {5, 7, 0}, 0.2) + sway("cap2", {10, 0, 12}, 0.4) +
           sway("scarfA", {7, 0, 5}, 0.1, 2) + sway("scarfAEnd", {16, 0, 6}, 0.35, 2) +
           sway("scarfB", {7, 0, -5}, 0.5, 2) + sway("scarfBEnd", {16, 0, -6}, 0.75, 2) +
           sway("lantern", {6, 0, 10}, 0.3);
}

Motion floating(int breaths) {
    // Everything here takes the same count of breaths, so the whole pose comes round together at
    // the end of the clip. The held angles are the middle about which trailing() swings the scarf.
    return bob("hips", {0, 0.025, 0}, breaths) + swing("chest", {2, 0, 0}, breaths, 0.2) +
           swing("head", {-3, 0, 2}, breaths, 0.1) + swing("arm", {0, 0, 7}, breaths, -0.2) +
           hold("fore", {-20, 0, 0}) + hold("scarfA", {12, 0, 0}) + hold("scarfB", {12, 0, 0}) + trailing(breaths, 1);
}

// His head stays up and his lantern hangs down, however far he tips.
Motion tipped(float pitch, float roll) {
    // The head and the lantern hang on the hips through the chest and would tip with them, so each
    // gets part of the tilt back. At a pitch of 40 the head gets -32 and still leans 8, and the
    // lantern gets -24 and leans 16. The lantern's roll is cancelled whole.
    return hold("hips", {pitch, 0, roll}) + hold("head", {-0.8f * pitch, 0, -0.4f * roll}) +
           hold("lantern", {-0.6f * pitch, 0, -roll});
}

Motion flying(float pitch, float roll = 0, int cycles = 1) {
    // The bends of the tail add up along the chain: with the hips at 46, tail2 is left at 32 and
    // tail3 at 14, so the tail curves instead of sticking out straight.
    return tipped(pitch, roll) + bob("hips", {0, 0.012, 0}, cycles) + swing("hips", {0, 0, 3}, cycles, 0.25) +
           hold("tail2", {-14, 0, 0}) + hold("tail3", {-18, 0, 0}) + hold("cap2", {35, 0, 0}) +
           hold("scarfA", {2, 0, -14}) + hold("scarfB", {-4, 0, 8}) + trailing(cycles, 1.3);
}

Motion wings(int cycles = 1) {
    // The forearms beat a little out of step with the arms, which makes the stroke look soft. The
    // cycles should be those given to flying(), or arms and body beat at different rates.
    return hold("arm", {12, 0, 32}) + swing("arm", {0, 0, 7}, cycles) + swing("fore", {0, 0, 9}, cycles, -0.2);
}

// His right hand keeps a load upright beside him.
Motion carrying(float pitch, float roll) {
    // The load hangs on the right hand, so the arm takes back the tilt of the hips. Pass the same
    // pitch and roll that tipped() or flying() was given, or the load will lean.
    return hold("armR", {-pitch, 0, -roll}) + hold("armL", {10, 0, 45}) + swing("armL", {0, 0, 9});
}

// `side` is 1 for his left.
Motion banking(float side, bool loaded) {
    const float roll = -28 * side;
    // The roll is on the root and not passed to flying(), so he leans over as one piece, and the
    // head gets no counter-roll. Three cycles in a clip of length 3 keep the beat of "fly", which
    // has one cycle in a length of 1.
    return flying(44, 0, 3) + hold("root", {0, 0, roll}) + hold("head", {0, 22 * side, 0}) +
           hold("tail1", {0, 0, 16 * side}) + hold("tail2", {0, 0, 14 * side}) + hold("lantern", {0, 0, 10 * side}) +
           (loaded ? carrying(44, 0) : wings(3));
}

Motion sliding(float side, bool loaded) {
    const float roll = -24 * side;
    // Here the roll goes through tipped(), so the head and the lantern work against it, and
    // carrying() must have it too: for his left the loaded arm gets a pitch of -6 and a roll of
    // 24.
    return floating(1) + tipped(6, roll) + hold("tail2", {0, 0, -16 * side}) + hold("cap1", {0, 25 * side, 0}) +
           hold("scarfA", {0, 0, -25 * side}) + hold("scarfB", {0, 0, -25 * side}) +
           (loaded ? carrying(6, roll) : hold("arm", {0, 0, 28}));
}

Motion backing(bool loaded) {
    // The swing goes 25 either way about the held -55, so the arms paddle between -80 and -30.
    const Motion paddling = hold("arm", {-55, 0, 5}) + swing("arm", {25, 0, 0}, 2) + swing("fore", {25, 0, 0}, 2, -0.2);
    // A negative pitch leans him back, and the signs in tipped() and carrying() turn with it: the
    // head gets 17.6 forward and a loaded arm 22.
    return floating(1) + tipped(-22, 0) + hold("tail1", {-22, 0, 0}) + hold("tail2", {-28, 0, 0}) +
           (loaded ? carrying(-22, 0) : paddling);
}

// The side turns only the yaw and the roll; the pitch is the same for a blow from either side.
Motion flinch(float side) {
    const auto jolt = [](const char* limb, const Vec& angles) {
        // A sharp knock, then a quarter of it the other way, then rest: the pitch of the hips goes
        // to -34 by 0.12, to 8.5 by 0.55, and is gone at the end.
        return turns(limb, {{0.12, angles}, {0.55, angles * -0.25f}});
    };
    return jolt("hips", {-34, 24 * side, 16 * side}) + jolt("head", {22, 0, -14 * side}) + jolt("arm", {-50, 0, 55}) +
           jolt("tail1", {-35, 0, 0}) + jolt("cap1", {55, 0, 0}) + jolt("lantern", {70, 0, 40 * side}) +
           trailing(2, 1.6);
}

// He spins like a leaf, and sinks onto his back.
Motion swoon() {
    // 540 degrees is one and a half turns, so he ends facing the other way. The second key with
    // the same angle keeps him from unwinding, and the settled limbs keep their pose to the last
    // frame as well.
    return turns("root", {{0.7, {0, 540, 0}}, {1, {0, 540, 0}}}) + settle("hips", {-62, 0, 10}) +
           shifts("root", {{0.2, {0, 0.12, 0}}, {1, {0, -0.16, 0}}}) + settle("head", {-14, 0, 16}) +
           settle("arm", {35, 0, 50}) + settle("tail1", {40, 0, 0}) + settle("lantern", {62, 0, 0}) + trailing(2, 1);
}

Motion speaking(int beats) {
    return floating(1) + swing("head", {5, 0, 0}, beats) + swing("cap1", {7, 0, 0}, beats, -0.2);
}
Motion hops(int count) {
    // This bob is laid over the smaller one of floating(), and the tail and the lantern follow it
    // late.
    return bob("hips", {0, 0.07, 0}, count) + swing("tail1", {14, 0, 0}, count, -0.2) +
           swing("lantern", {22, 0, 0}, count, -0.3);
}
Motion armsUp() { return pose("arm", {-25, 0, 95}) + pose("head", {-14, 0, 0}); }
Motion muscles(int pumps) {
    return pose("arm", {0, 0, 48}) + pose("fore", {20, 0, 80}) + swing("fore", {0, 0, 14}, pumps) +
           pose("chest", {-9, 0, 0});
}

// `by` is 1 for down, -1 for up.
Motion gazing(float by) { return hold("head", {26 * by, 0, 0}) + hold("chest", {12 * by, 0, 0}); }
// It ends at the very angles that gazing() holds, 26 for the head and 12 for the chest, so that
// the held clip can follow without a jump. Change both together.
Motion turningToGaze(float by) { return settle("head", {26 * by, 0, 0}) + settle("chest", {12 * by, 0, 0}); }

// The ship's wheel follows his right hand.
Motion steering() {
    // The arms are only held: it is the sway of the chest that moves the hands, and with them the
    // wheel. The head rolls 10 against the chest's 13, so it stays nearly level.
    return floating(2) + hold("arm", {-85, -12, 0}) + swing("chest", {0, 0, 13}) + swing("head", {0, 8, -10});
}

// The game moves the mask from his left hand to his face at 0.28, and back at 0.75.
Motion tryingMask() {
    // The atFace keys must stay at 0.28 and 0.75, when the mask changes place; the other poses may
    // be moved between them.
    const Vec show{-60, 0, 10}, atFace{-125, -35, 0}, lowered{-40, 0, 50};
    // He has turned round by 0.2, before the mask goes on, and starts back at 0.82, after it is
    // off. The empty keys keep the right arm and the head at rest until the mask is in place.
    return floating(2) + turns("root", {{0.2, {0, 165, 0}}, {0.82, {0, 165, 0}}}) +
           turns("armL",
                 {{0.14, show}, {0.28, atFace}, {0.38, lowered}, {0.64, lowered}, {0.75, atFace}, {0.87, show}}) +
           turns("armR", {{0.3, {}}, {0.4, {-50, 0, -70}}, {0.64, {-50, 0, -70}}, {0.72, {}}}) +
           turns("head", {{0.3, {}}, {0.4, {0, 0, 18}}, {0.5, {0, 0, -18}}, {0.6, {0, 0, 18}}, {0.7, {}}});
}

// He looks up, holds out a hand, huddles, and shakes himself dry.
Motion rainedOn() {
    // The parts share their times: looking up until 0.42, huddled from 0.54 to 0.84, shaking after
    // that. An empty key holds a limb still until its part begins; without the one at 0.84 the
    // hips would start turning from the first frame.
    return floating(2) +
           turns("head", {{0.14, {-38, 0, 0}}, {0.42, {-38, 0, 8}}, {0.54, {22, 0, 0}}, {0.84, {22, 0, 0}}}) +
           turns("armL", {{0.2, {-25, 0, 50}}, {0.42, {-25, 0, 55}}, {0.54, {-40, 0, 115}}, {0.84, {-40, 0, 115}}}) +
           turns("armR", {{0.44, {}}, {0.54, {-40, 0, -115}}, {0.84, {-40, 0, -115}}}) +
           shifts("root", {{0.46, {}}, {0.56, {0, -0.08, 0}}, {0.84, {0, -0.08, 0}}}) +
           turns("hips", {{0.84, {}}, {0.88, {0, 24, 0}}, {0.92, {0, -24, 0}}, {0.96, {0, 16, 0}}});
}

// Towards the player, who sees him from behind.
Motion turnedRound() { return pose("root", {0, -160, 0}); }

std::vector<Clip> flightClips() {
    // Each entry is a name, a motion and a length. The names are compared letter for letter, so
    // their uneven capitals matter.
    return {
        {"hover", floating(1), 2.2},
        {"fly", flying(46) + wings(), 1},
        {"flyH", flying(40) + carrying(40, 0), 1},
        {"comet", flying(76) + hold("armR", {-160, 0, 14}) + hold("armL", {8, 0, -14}) + hold("scarfA", {-20, 0, 0}),
         0.45},
        {"bankl", banking(1, false), 3},
        {"bankr", banking(-1, false), 3},
        {"banklh", banking(1, true), 3},
        {"bankrh", banking(-1, true), 3},
        {"strafel", sliding(1, false), 1.1},
        {"strafer", sliding(-1, false), 1.1},
        {"strafeLH", sliding(1, true), 1.1},
        {"strafeRH", sliding(-1, true), 1.1},
        {"strafeb", backing(false), 1.3},
        {"strafeBH", backing(true), 1.3},
        {"hitL", flinch(1), 0.7},
        {"hitr", flinch(-1), 0.7},
        {"flyhit", tipped(40, 0) + flinch(1), 0.7},
        {"die", swoon(), 1.6},
        {"flydie", swoon() + turns("hips", {{0, {46, 0, 0}}, {0.4, {}}}), 1.6},
    };
}

std::vector<Clip> idleClips() {
    // Two keys with the same angles make him rest his look on one side before he turns to the
    // other.
    const Motion glances =
        turns("head", {{0.18, {-6, 62, 8}}, {0.38, {-6, 62, 8}}, {0.6, {4, -62, -8}}, {0.82, {4, -62, -8}}});
    // Two whole turns bring him back to where he faced, and the repeated key at 1 keeps him there.
    const Motion chasingTail = turns("root", {{0.12, {}}, {0.85, {0, 720, 0}}, {1, {0, 720, 0}}}) +
                               pose("head", {16, 55, 0}) + pose("chest", {8, 25, -14}) + pose("armL", {30, 0, 35}) +
                               pose("tail1", {25, 0, 35}) + pose("lantern", {0, 0, 50});
    return {
        {"idle01", floating(2) + swing("head", {0, 18, 0}), 4.4},
        {"idle02", floating(2) + hold("arm", {38, 0, -14}) + swing("hips", {0, 12, 4}), 4},
        {"idle03", floating(2) + hold("arm", {-28, -18, -8}) + hold("fore", {-30, -30, 0}) + swing("head", {0, 0, 6}),
         4.4},
        {"look", floating(2) + glances + turns("chest", {{0.25, {0, 25, 0}}, {0.7, {0, -25, 0}}}), 3.6},
        {"wave",
         floating(1) + turnedRound() + pose("armR", {-20, 0, -88}) + swing("foreR", {0, 0, 28}, 6) +
             pose("head", {0, 0, -12}),
         3},
        {"flex", floating(1) + turnedRound() + muscles(4), 3},
        {"tagalong", floating(2) + chasingTail, 3.2},
        {"mask", tryingMask(), 4.2},
        {"rain", rainedOn(), 4.2},
    };
}

std::vector<Clip> sceneClips() {
    // The right forearm swings twice to the left one's once, and out of step with it, so that the
    // hands do not move as a pair.
    const Motion explaining =
        pose("arm", {-40, 15, 10}) + swing("foreR", {24, 16, 0}, 2) + swing("foreL", {18, 0, 0}, 1, 0.3);
    // The turns of 360 in "victory2" and "victory3" may settle without coming back, since a whole
    // turn ends in the attitude it started from.
    return {
        {"talk01", speaking(3) + explaining, 2},
        {"talk02", speaking(4) + pose("armR", {-65, -25, 0}) + swing("foreR", {20, 0, 0}, 3) + pose("head", {0, 0, 9}),
         2},
        {"talk06", speaking(3) + pose("arm", {-25, 0, 32}) + pose("fore", {-30, 0, 45}) + pose("head", {0, 0, -14}), 2},
        {"talk07", speaking(4) + pose("armL", {-55, -50, 0}) + pose("foreL", {-40, -50, 0}) + pose("chest", {-8, 0, 0}),
         2},
        {"eager", floating(1) + hops(3) + pose("arm", {-55, -15, 0}) + pose("fore", {-60, 0, 0}), 1.6},
        {"fist", speaking(2) + pose("armR", {-110, 0, -20}) + swing("foreR", {25, 0, 0}, 4) + pose("chest", {10, 0, 0}),
         1.8},
        {"finger",
         speaking(2) + pose("armR", {-70, 0, -30}) + pose("foreR", {-65, 0, 0}) + swing("foreR", {0, 0, 16}, 4), 1.8},
        {"oh",
         floating(1) + pose("hips", {-18, 0, 0}) + pose("arm", {-110, -10, 0}) + pose("fore", {-45, 0, 0}) +
             pose("cap1", {45, 0, 0}),
         1.5},
        {"reach", speaking(1) + pose("hips", {24, 0, 0}) + pose("head", {-22, 0, 0}) + pose("armR", {-115, 15, 0}), 2},
        {"victory", floating(1) + hops(3) + armsUp(), 2},
        {"victory2", floating(1) + armsUp() + settle("root", {0, 360, 0}) + pose("lantern", {0, 0, 55}), 2},
        {"victory3",
         floating(1) + armsUp() + settle("hips", {-360, 0, 0}) + shifts("root", {{0.3, {0, 0.25, 0}}, {0.7, {}}}), 2.2},
        {"flex2", floating(1) + muscles(3), 2.4},
        {"steer", steering(), 4},
        {"steertlk", steering() + swing("head", {6, 0, 0}, 6), 4},
        {"lookdwn", floating(1) + turningToGaze(1), 1.4},
        {"lookdwnl", floating(1) + gazing(1), 2.2},
        {"ldtalk", speaking(3) + gazing(1) + explaining, 2},
        {"lookup", floating(1) + turningToGaze(-1), 1.4},
        {"lookupl", floating(1) + gazing(-1), 2.2},
        {"inquiz",
         floating(1) + pose("head", {-8, 0, 20}) + pose("armR", {-30, 0, -110}) + swing("foreR", {0, 0, 14}, 5), 2.2},
    };
}

}  // namespace

Clip dorrelClip(std::string_view name) {
    // Built at the first call and kept, since the recipe asks for one clip after another.
    static const std::vector<Clip> groups[] = {flightClips(), idleClips(), sceneClips()};
    for (const std::vector<Clip>& clips : groups) {
        // The caller gets a copy, so it may change its clip without touching the kept ones. If a
        // name stood twice, the first would win.
        if (const auto clip = std::ranges::find(clips, name, &Clip::name); clip != clips.end()) return *clip;
    }
    // A clip file without a motion stops the work here, so that a name added to the list cannot be
    // forgotten.
    throw std::runtime_error("the hero has no motion for the clip \"" + std::string(name) + "\"");
}
