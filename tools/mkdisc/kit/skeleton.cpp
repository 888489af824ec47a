#include "mkdisc/kit/skeleton.h"

#include <algorithm>
#include <stdexcept>

namespace kit {
namespace {

constexpr int kMostBones = 64;
constexpr int kFree = -1;

// Which limb has each bone number. Pinned limbs keep theirs and their ancestors go just before them, so that the
// file's hierarchy is the rig's own wherever the numbers allow it.
class Numbering {
public:
    explicit Numbering(const std::vector<Limb>& limbs) : limbs_(limbs), limbAt_(kMostBones, kFree) {
        for (int limb = 0; limb < int(limbs.size()); ++limb) {
            const int node = limbs[limb].node;
            if (node < 0) continue;
            if (node >= kMostBones || limbAt_[node] != kFree) {
                throw std::runtime_error("limb \"" + limbs[limb].name + "\" cannot be bone " + std::to_string(node));
            }
            limbAt_[node] = limb;
        }
        for (int node = 1; node < kMostBones; ++node) numberAncestors(node);
        numberTheRest(0, 0);
    }

    const std::vector<int>& limbAt() const { return limbAt_; }

private:
    int nodeOf(int limb) const { return int(std::ranges::find(limbAt_, limb) - limbAt_.begin()); }

    void numberAncestors(int node) {
        for (; limbAt_[node] > 0 && limbAt_[node - 1] == kFree; --node) {
            const int parent = limbs_[limbAt_[node]].parent;
            if (nodeOf(parent) < kMostBones) return;
            limbAt_[node - 1] = parent;
        }
    }

    // Gives each limb left the first free number after those of its elder siblings. Returns the highest one used.
    int numberTheRest(int limb, int after) {
        if (nodeOf(limb) == kMostBones) {
            auto slot = std::find(limbAt_.begin() + after, limbAt_.end(), kFree);
            if (slot == limbAt_.end()) slot = std::ranges::find(limbAt_, kFree);
            if (slot == limbAt_.end()) throw std::runtime_error("a rig has at most 64 limbs");
            *slot = limb;
        }
        int last = nodeOf(limb);
        for (const bool numbered : {true, false}) {
            for (int child = limb + 1; child < int(limbs_.size()); ++child) {
                if (limbs_[child].parent != limb || (nodeOf(child) < kMostBones) != numbered) continue;
                last = std::max(last, numberTheRest(child, last));
            }
        }
        return last;
    }

    const std::vector<Limb>& limbs_;
    std::vector<int> limbAt_;
};

bool descendsFrom(const std::vector<Limb>& limbs, int limb, int ancestor) {
    while (limb > ancestor) limb = limbs[limb].parent;
    return limb == ancestor;
}

}  // namespace

// A limb whose parent is out of reach in depth-first order hangs on an earlier ancestor. Clips make up for that,
// because their keys are worked out from the bones' places in the model.
Skeleton::Skeleton(const Rig& rig) : rig_(rig), height_(std::max(0.0f, rig.mesh().bounds().size().y)) {
    std::vector<int> limbAt = Numbering(rig.limbs()).limbAt();
    while (limbAt.back() == kFree && int(limbAt.size()) > rig.leastNodes()) limbAt.pop_back();

    bones_.push_back({0, -1, false});
    int last = 0;
    for (int node = 1; node < int(limbAt.size()); ++node) {
        if (limbAt[node] == kFree) {
            bones_.push_back({bones_[last].limb, last, true});
            continue;
        }
        while (!descendsFrom(rig.limbs(), limbAt[node], bones_[last].limb)) last = bones_[last].parent;
        bones_.push_back({limbAt[node], last, false});
        last = node;
    }
}

std::string Skeleton::nameOf(int bone) const {
    return bones_[bone].filler ? "bone" + std::to_string(bone) : rig_.limbs()[bones_[bone].limb].name;
}

std::vector<Transform> Skeleton::pose(const Motion& motion, float t) const {
    Pose pose(rig_);
    motion.apply(pose, t);

    std::vector<Transform> moved;  // what happens to each limb's mesh
    for (const Limb& limb : rig_.limbs()) {
        const Pose::Change& change = pose.changes()[moved.size()];
        const Transform own = Transform::translation(-limb.joint) * Transform::rotation(change.angles) *
                              Transform::translation(limb.joint + change.offset * height_);
        moved.push_back(limb.parent < 0 ? own : own * moved[limb.parent]);
    }

    std::vector<Transform> places;
    for (const Bone& bone : bones_) {
        const Limb& limb = rig_.limbs()[bone.limb];
        places.push_back(Transform::rotation(limb.axes) * Transform::translation(limb.joint) * moved[bone.limb]);
    }
    return places;
}

Mesh Skeleton::skin() const {
    Mesh skin;
    for (int node = 0; node < int(bones_.size()); ++node) {
        if (bones_[node].filler) continue;
        for (Piece piece : rig_.limbs()[bones_[node].limb].mesh.pieces) {
            piece.node = node;
            skin.pieces.push_back(std::move(piece));
        }
    }
    return skin;
}

Mesh posed(const Rig& rig, const Motion& motion, float t) {
    const Skeleton skeleton(rig);
    const std::vector<Transform> rest = skeleton.pose(), now = skeleton.pose(motion, t);
    Mesh mesh;
    for (const Piece& piece : skeleton.skin().pieces) {
        mesh += Mesh{{piece}}.transformed(rest[piece.node].rigidInverse() * now[piece.node]);
    }
    return mesh;
}

}  // namespace kit
