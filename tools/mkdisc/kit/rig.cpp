/*
 * Keeps a model as a flat list of limbs that name their parents by index. A parent must exist
 * before its child is added and limbs are not removed, so parents come first and indices stay
 * valid. Joints and meshes are both in the model's coordinates, so scale() and move() change them
 * together.
 */
#include "mkdisc/kit/rig.h"

#include <algorithm>
#include <stdexcept>

namespace kit {

int Rig::find(std::string_view name) const {
    const auto limb = std::ranges::find(limbs_, name, &Limb::name);
    return limb == limbs_.end() ? -1 : int(limb - limbs_.begin());
}

int Rig::indexOf(std::string_view name) const {
    const int index = find(name);
    if (index < 0) throw std::runtime_error("the rig has no limb \"" + std::string(name) + "\"");
    return index;
}

Vec Rig::joint(std::string_view name) const { return limbs_[indexOf(name)].joint; }

Rig& Rig::limb(std::string_view name, std::string_view parent, const Vec& joint, const Mesh& mesh) {
    if (find(name) >= 0) throw std::runtime_error("the rig already has a limb \"" + std::string(name) + "\"");
    // An unknown parent throws before anything is added.
    limbs_.push_back({std::string(name), indexOf(parent), joint, mesh});
    return *this;
}

Rig& Rig::pair(std::string_view name, std::string_view parent, const Vec& joint, const Mesh& mesh) {
    const auto sided = [&](char side) {
        // Each side falls back to the plain parent by itself: a pair on "arm" uses armL and armR
        // if they exist, otherwise "arm".
        return find(std::string(parent) + side) >= 0 ? std::string(parent) + side : std::string(parent);
    };
    limb(std::string(name) + 'L', sided('L'), joint, mesh);
    return limb(std::string(name) + 'R', sided('R'), {-joint.x, joint.y, joint.z}, mesh.mirrored());
}

Rig& Rig::add(std::string_view name, const Mesh& mesh) {
    limbs_[indexOf(name)].mesh += mesh;
    return *this;
}

Rig& Rig::attach(std::string_view name, const Mesh& mesh) { return add(name, mesh.at(joint(name))); }

Rig& Rig::replace(std::string_view name, const Mesh& mesh) {
    // Only the mesh goes; the joint, bone number and children stay.
    limbs_[indexOf(name)].mesh = {};
    return attach(name, mesh);
}

Rig& Rig::pin(std::string_view name, int node) {
    limbs_[indexOf(name)].node = node;
    // Bones count from 0, so pinning to 5 needs at least 6.
    return nodes(node + 1);
}

Rig& Rig::nodes(int atLeast) {
    leastNodes_ = std::max(leastNodes_, atLeast);
    return *this;
}

Rig& Rig::aim(std::string_view name, const Vec& angles) {
    limbs_[indexOf(name)].axes = angles;
    return *this;
}

Rig& Rig::scale(float factor) {
    for (Limb& limb : limbs_) {
        limb.joint *= factor;
        limb.mesh = limb.mesh.scaled(factor);
    }
    return *this;
}

Rig& Rig::move(const Vec& by) {
    for (Limb& limb : limbs_) {
        // The root's joint stays at the origin, though its mesh moves.
        if (limb.parent >= 0) limb.joint += by;
        limb.mesh = limb.mesh.at(by);
    }
    return *this;
}

Mesh Rig::mesh() const {
    Mesh all;
    for (const Limb& limb : limbs_) all += limb.mesh;
    return all;
}

}  // namespace kit
