// Movements of named limbs over a clip, whose time runs from 0 to 1 whatever its length. Motions add up with +.
//
// Angles are {about x, about y, about z} at the limb's joint: +x nods a head and swings a hanging limb backwards,
// +y turns to the left, +z lifts the left arm sideways. A name such as "arm" moves "armL" as given and "armR" as its
// mirror image. Limbs that a rig lacks are passed over, so the stock motions suit any rig that uses the biped's names.
#pragma once

#include "mkdisc/kit/rig.h"

namespace kit {

class Pose {
public:
    struct Change {
        Vec angles;
        Vec offset;
    };

    explicit Pose(const Rig& rig) : rig_(rig), changes_(rig.limbs().size()) {}

    void turn(const std::string& limb, const Vec& angles) { change(limb, {angles, {}}); }
    void shift(const std::string& limb, const Vec& offset) { change(limb, {{}, offset}); }  // in heights of the rig

    const std::vector<Change>& changes() const { return changes_; }

private:
    void change(const std::string& limb, const Change& by);

    const Rig& rig_;
    std::vector<Change> changes_;
};

struct Motion {
    std::function<void(Pose&, float t)> apply = [](Pose&, float) {};

    Motion repeated(int times) const;
    Motion reversed() const;
    Motion frozenAt(float t) const;
};

Motion operator+(const Motion& a, const Motion& b);

struct Key {
    float time;
    Vec value;
};

Motion hold(const std::string& limb, const Vec& angles);
Motion swing(const std::string& limb, const Vec& angles, int cycles = 1, float phase = 0);  // to and fro; phase 0..1
Motion spin(const std::string& limb, const Vec& angles);                                    // steadily, this far in all
Motion bob(const std::string& limb, const Vec& offset, int cycles = 1, float phase = 0);

// Eased from key to key. They start and end at rest, unless there is a key at time 0 or 1.
Motion turns(const std::string& limb, const std::vector<Key>& angles);
Motion shifts(const std::string& limb, const std::vector<Key>& offsets);

// Stock motions. These loop...
Motion idle();
Motion walk();
Motion run();
Motion talk();
Motion cheer();
Motion wave();
Motion dance();
Motion sad();
Motion laugh();
Motion hover();
Motion fly();
Motion sit();
Motion aim();
Motion guard();

// ...these end as they began...
Motion attack();  // an overhead blow of the right hand, landing half way
Motion toss();
Motion shoot();
Motion cast();
Motion give();
Motion bow();
Motion jump();
Motion hit();

// ...and this one ends on its back.
Motion die();

}  // namespace kit
