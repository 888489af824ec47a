/*
 * Describes movement as functions that add angles and offsets to a pose at a time from 0 to 1. A
 * few primitives (holds, sine swings, eased keys) are joined with + into the stock motions, and
 * since a pose sums what it is given, parts may overlap on one limb. Looping motions rest on whole
 * numbers of cycles; the others ease out of rest and back, except for the fall at the end, which
 * has keys at time 1.
 */
#include "mkdisc/kit/motion.h"

namespace kit {
namespace {

// A whole number of cycles makes times 0 and 1 agree, so clips loop without a jump. Phase counts
// in turns: 0.25 starts at the peak.
float wobble(float t, int cycles, float phase) { return sine(360 * (t * float(cycles) + phase)); }

// Keys must be in order of time. An imagined key of zero at time 0 gives the start from rest, and
// after the last key the value fades to zero at time 1. With a value of 10 at 0.3 and 0.7, time
// 0.15 gives 5, 0.5 gives 10 and 0.85 gives 5 again.
Vec eased(const std::vector<Key>& keys, float t) {
    Key before{0, {}};
    for (const Key& key : keys) {
        if (t <= key.time) {
            // A key at time 0 has no span to ease over; it replaces the rest position and avoids a
            // division by zero.
            return key.time > before.time
                       ? Vec(before.value + (key.value - before.value) * ramp(before.time, key.time, t))
                       : key.value;
        }
        before = key;
    }
    return before.value * ramp(1, before.time, t);
}

// Into the pose, held for most of the clip, and out again.
Motion gesture(const std::string& limb, const Vec& angles) { return turns(limb, {{0.3, angles}, {0.7, angles}}); }

// What hangs on a body and is never quite still.
Motion flutter(int cycles) {
    return swing("wing", {0, 12, 8}, cycles) + swing("tail", {0, 14, 0}, cycles, 0.3) +
           swing("cape", {4, 0, 0}, cycles);
}

Motion stride(float reach) {
    // The hips rise twice a clip, once for each leg's step.
    Motion motion = bob("hips", {0, reach / 2200, 0}, 2, 0.25) + swing("chest", {0, reach / 5, 0}) + flutter(2);
    for (const auto& [side, phase] : {std::pair{std::string("L"), 0.0f}, {"R", 0.5f}}) {
        // The right side runs half a clip apart from the left, the shin trails its leg by a
        // quarter, and the arm swings against the leg on its own side.
        motion = motion + swing("leg" + side, {reach, 0, 0}, 1, phase) +
                 swing("shin" + side, {reach * 0.6f, 0, 0}, 1, phase - 0.25f) +
                 swing("arm" + side, {-reach * 0.8f, 0, 0}, 1, phase);
    }
    // Equal to the size of the shin's swing, so the knee bends one way only: with a reach of 28,
    // from 0 to 33.6 degrees.
    return motion + hold("shin", {reach * 0.6f, 0, 0}) + hold("fore", {-reach * 0.7f, 0, 0}) +
           hold("cape", {reach / 2, 0, 0});
}

}  // namespace

void Pose::change(const std::string& limb, const Change& by) {
    const auto add = [&](int index, float side) {
        if (index < 0) return;
        // Mirroring across x = 0 keeps turns about x and reverses those about y and z; for
        // offsets, only x is reversed.
        changes_[index].angles += scaled(by.angles, {1, side, side});
        changes_[index].offset += scaled(by.offset, {side, 1, 1});
    };
    // An exact name wins and is taken as given, even for a right limb. Only a name the rig lacks
    // is tried as a pair.
    if (const int index = rig_.find(limb); index >= 0) return add(index, 1);
    add(rig_.find(limb + 'L'), 1);
    add(rig_.find(limb + 'R'), -1);
}

Motion Motion::repeated(int times) const {
    // Time 1 wraps to 0, so the motion should start and end alike. Copying the function keeps the
    // result independent of this object.
    return {[once = apply, times](Pose& pose, float t) { once(pose, fraction(t * float(times))); }};
}

Motion Motion::reversed() const {
    return {[forwards = apply](Pose& pose, float t) { forwards(pose, 1 - t); }};
}

Motion Motion::frozenAt(float t) const {
    return {[moving = apply, t](Pose& pose, float) { moving(pose, t); }};
}

Motion operator+(const Motion& a, const Motion& b) {
    return {[a, b](Pose& pose, float t) {
        a.apply(pose, t);
        b.apply(pose, t);
    }};
}

Motion hold(const std::string& limb, const Vec& angles) {
    return {[=](Pose& pose, float) { pose.turn(limb, angles); }};
}

Motion swing(const std::string& limb, const Vec& angles, int cycles, float phase) {
    return {[=](Pose& pose, float t) { pose.turn(limb, angles * wobble(t, cycles, phase)); }};
}

Motion spin(const std::string& limb, const Vec& angles) {
    // Ends at the full angle, so a loop needs whole multiples of 360.
    return {[=](Pose& pose, float t) { pose.turn(limb, angles * t); }};
}

Motion bob(const std::string& limb, const Vec& offset, int cycles, float phase) {
    return {[=](Pose& pose, float t) { pose.shift(limb, offset * wobble(t, cycles, phase)); }};
}

Motion turns(const std::string& limb, const std::vector<Key>& angles) {
    return {[=](Pose& pose, float t) { pose.turn(limb, eased(angles, t)); }};
}

Motion shifts(const std::string& limb, const std::vector<Key>& offsets) {
    return {[=](Pose& pose, float t) { pose.shift(limb, eased(offsets, t)); }};
}

Motion idle() {
    return bob("chest", {0, 0.006, 0}) + swing("chest", {2, 0, 0}) + swing("head", {2, 10, 0}, 1, 0.25) +
           swing("arm", {0, 0, 3}) + hold("fore", {-14, 0, 0}) + flutter(1);
}

Motion walk() { return stride(28); }
Motion run() { return stride(50) + hold("chest", {14, 0, 0}); }

Motion talk() {
    // Holding the jaw at 9 and swinging it by 9 moves it between 0 and 18, so it does not pass its
    // closed position.
    return idle() + swing("head", {5, 0, 3}, 3) + hold("jaw", {9, 0, 0}) + swing("jaw", {9, 0, 0}, 5) +
           hold("arm", {-18, 10, 6}) + hold("fore", {-38, 0, 0}) + swing("foreR", {22, 16, 0}, 2) +
           swing("foreL", {16, 0, 0}, 1, 0.3);
}

Motion cheer() {
    // The hop peaks at 0.5 of its own time; repeated twice, it peaks at 0.25 and 0.75 of the clip.
    return hold("arm", {0, 0, 128}) + swing("arm", {0, 0, 16}, 2) + hold("head", {-14, 0, 0}) +
           hold("jaw", {16, 0, 0}) + shifts("root", {{0.5, {0, 0.09, 0}}}).repeated(2) + flutter(4);
}

// "armR" is an exact name and is not mirrored, so lifting that arm sideways takes a negative z.
Motion wave() { return idle() + hold("armR", {0, 0, -120}) + swing("foreR", {0, 0, 28}, 3) + hold("head", {0, 0, 6}); }

Motion dance() {
    return stride(22) + swing("hips", {0, 25, 8}) + hold("arm", {0, 0, 65}) + swing("arm", {0, 0, 30}, 2) +
           swing("head", {0, 0, -12});
}

Motion sad() {
    return hold("chest", {14, 0, 0}) + hold("head", {22, 0, 0}) + swing("head", {0, 14, 0}, 2) +
           hold("arm", {-12, 0, -6});
}

Motion laugh() {
    return hold("chest", {-12, 0, 0}) + swing("chest", {4, 0, 0}, 4) + hold("head", {-18, 0, 0}) +
           hold("jaw", {14, 0, 0}) + swing("jaw", {9, 0, 0}, 4) + hold("arm", {10, 0, 32}) +
           hold("fore", {-40, 0, -70});
}

Motion hover() {
    return idle() + bob("root", {0, 0.03, 0}) + hold("arm", {0, 0, 18}) + hold("leg", {-8, 0, 0}) +
           hold("shin", {28, 0, 0}) + swing("legL", {8, 0, 0}) + swing("legR", {-8, 0, 0}) +
           swing("wing", {0, 18, 18}, 2);
}

Motion fly() {
    // The flutter has the same cycles and phase as the wing swing, so the two add up: 42 degrees
    // about y and 38 about z.
    return bob("root", {0, 0.025, 0}, 2) + hold("hips", {48, 0, 0}) + hold("head", {-38, 0, 0}) +
           hold("arm", {22, 0, 22}) + hold("shin", {22, 0, 0}) + swing("legL", {10, 0, 0}) +
           swing("legR", {-10, 0, 0}) + swing("wing", {0, 30, 30}, 2) + hold("cape", {15, 0, 0}) + flutter(2);
}

Motion sit() {
    // Equal keys at 0 and 1 make a constant offset, lowering the body for the whole clip with no
    // easing in or out.
    return idle() + hold("leg", {-85, 0, 6}) + hold("shin", {75, 0, 0}) + hold("arm", {-22, 0, 0}) +
           shifts("root", {{0, {0, -0.13, 0}}, {1, {0, -0.13, 0}}});
}

Motion aim() {
    return hold("armR", {-88, 0, 12}) + hold("handR", {88, 0, 0}) + hold("armL", {-75, -25, -12}) +
           swing("chest", {1, 2, 0});
}

Motion guard() {
    return idle() + hold("armL", {-45, -50, 0}) + hold("fore", {-45, 0, 0}) + hold("armR", {-15, 0, -12}) +
           hold("legL", {-18, 0, 0}) + hold("legR", {10, 0, 0}) + hold("shin", {14, 0, 0});
}

Motion attack() {
    // Arm, hand and chest share the keys 0.35 and 0.52, so the wind-up and the blow stay together.
    // Move one and the others must follow.
    return turns("armR", {{0.35, {-155, 0, -12}}, {0.52, {-42, 12, 0}}, {0.7, {-32, 12, 0}}}) +
           turns("handR", {{0.35, {20, 0, 0}}, {0.52, {65, 0, 0}}}) +
           turns("chest", {{0.35, {-12, -22, 0}}, {0.52, {20, 22, 0}}}) + gesture("legL", {-22, 0, 0}) +
           gesture("shinL", {22, 0, 0}) + gesture("jaw", {25, 0, 0}) + gesture("wing", {0, -20, 25});
}

Motion toss() {
    // The empty key straightens the forearm at 0.6, as the arm comes forward, and leaves it at
    // rest from there on.
    return turns("armR", {{0.4, {-175, 0, -30}}, {0.6, {-70, 0, 0}}}) +
           turns("foreR", {{0.4, {-60, 0, 0}}, {0.6, {}}}) +
           turns("chest", {{0.4, {-14, -35, 0}}, {0.6, {16, 25, 0}}}) + gesture("armL", {-45, 0, 15});
}

Motion shoot() {
    // Two equal keys hold the aim from 0.25 to 0.55; the arm then kicks up by 24 degrees within a
    // tenth of the clip.
    return turns("armR", {{0.25, {-88, 0, 12}}, {0.55, {-88, 0, 12}}, {0.65, {-112, 0, 12}}}) +
           gesture("handR", {88, 0, 0}) + turns("chest", {{0.55, {2, 12, 0}}, {0.65, {-9, 12, 0}}});
}

Motion cast() {
    return turns("arm", {{0.4, {-150, 0, 28}}, {0.58, {-80, 0, 8}}, {0.78, {-80, 0, 8}}}) +
           gesture("handR", {70, 0, 0}) + turns("chest", {{0.4, {-14, 0, 0}}, {0.58, {14, 0, 0}}}) +
           gesture("jaw", {28, 0, 0}) + gesture("wing", {0, -20, 30});
}

Motion give() { return gesture("armR", {-62, 12, 0}) + gesture("foreR", {-22, 0, 0}) + gesture("chest", {9, 12, 0}); }

Motion bow() {
    return gesture("chest", {42, 0, 0}) + gesture("head", {14, 0, 0}) + gesture("foreR", {-80, 70, 0}) +
           gesture("armL", {30, 0, 25});
}

Motion jump() {
    // A dip before the leap and a smaller one on landing, at 0.85, before the body returns to
    // rest.
    return shifts("root", {{0.2, {0, -0.05, 0}}, {0.52, {0, 0.3, 0}}, {0.85, {0, -0.04, 0}}}) +
           gesture("leg", {-38, 0, 0}) + gesture("shin", {70, 0, 0}) +
           turns("arm", {{0.2, {30, 0, 0}}, {0.52, {0, 0, 120}}});
}

Motion hit() {
    // Single keys give a quick knock and a slow recovery. The head peaks at 0.28, a little after
    // the chest at 0.22.
    return turns("chest", {{0.22, {-24, 10, 0}}}) + turns("head", {{0.28, {-24, 0, 8}}}) +
           turns("arm", {{0.25, {-30, 0, 45}}}) + turns("jaw", {{0.25, {22, 0, 0}}}) +
           shifts("root", {{0.22, {0, 0, -0.07}}});
}

Motion die() {
    // Negative x tips the body backwards. It lands at 0.72, rebounds by 8 degrees and settles; the
    // key at time 1 keeps it down instead of easing it upright.
    return turns("root", {{0.25, {8, 0, 0}}, {0.72, {-90, 0, 0}}, {0.84, {-82, 0, 0}}, {1, {-90, 0, 0}}}) +
           shifts("root", {{0.25, {}}, {0.72, {0, 0.09, 0}}, {1, {0, 0.09, 0}}}) +
           turns("arm", {{0.5, {-70, 0, 60}}, {1, {0, 0, 70}}}) + turns("head", {{0.25, {22, 0, 0}}, {1, {0, 35, 0}}}) +
           turns("leg", {{0.6, {-35, 0, 8}}, {1, {0, 0, 12}}});
}

}  // namespace kit
