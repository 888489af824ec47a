// A rig's limbs laid out as the depth-first list of bones that the game addresses by number.
#pragma once

#include "mkdisc/kit/motion.h"

namespace kit {

class Skeleton {
public:
    struct Bone {
        int limb;    // the limb that it is, or that it follows
        int parent;  // bone number
        bool filler;
    };

    explicit Skeleton(const Rig& rig);

    const std::vector<Bone>& bones() const { return bones_; }
    std::string nameOf(int bone) const;

    // Every bone's place in the model at time t (0..1) of the motion.
    std::vector<Transform> pose(const Motion& motion = {}, float t = 0) const;

    // The rig's mesh at rest, each piece with its bone's number.
    Mesh skin() const;

private:
    const Rig& rig_;
    float height_;
    std::vector<Bone> bones_;
};

// The rig as a still model, at time t (0..1) of the motion.
Mesh posed(const Rig& rig, const Motion& motion, float t = 0);

}  // namespace kit
