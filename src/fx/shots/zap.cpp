/*
 * Draws lightning as three strands of twelve nodes, laid out afresh each frame from the hand
 * toward the target, or straight ahead without one. What lasts between frames is a wobble
 * direction in each node, so the shape writhes instead of jumping. zapCode puts the pool at the
 * hand, then stretchStrand places the nodes outward, grows side branches from a second pool, and
 * marks the target as hit when a tip is near enough.
 */
#include "fx/shots/zap.h"

#include "fx/draw/special.h"
#include "fx/effect_steps.h"
#include "hero/movement.h"
#include "script/generic/bone_space.h"
#include "world/collision/lines.h"

namespace {

constexpr int kStrands = 3;
constexpr int kStrandNodes = 12;
constexpr int kNodes = kStrands * kStrandNodes;
constexpr int kBranchNodes = 3;
constexpr float kHandWidth = 0.02f;
constexpr float kReach = 0.8f;
constexpr float kWobble = 0.015f;
constexpr int kLastFrame = 40;
constexpr RwRGBA kColour{255, 255, 255, 127};

// The instance's `link` is the pool of branches: a group for each node of the strands but those at the hand.
struct Zap {
    InstanceRef shooter;
    RwFrame* handFrame = nullptr;  // the shooter's
    InstanceRef target;
    int age = 0;
};

struct StrandNode {
    RwV3d wobble;
};

float widthAt(int node) { return kHandWidth * static_cast<float>(kStrandNodes - node) / kStrandNodes; }

// Node 0 has no branch, so node 1 of strand 0 uses group 0 and node 1 of strand 1 uses group 12.
// That leaves groups 11, 23 and 35 over, and makeBranches gives them zero width through
// widthAt(12).
std::span<Particle> branchOf(const Instance* branches, int strand, int node) {
    return particleGroup(branches, strand * kStrandNodes + node - 1);
}

Instance* makeBranches(const RwV3d& hand) {
    Instance* branches = instanceAt(
        init_string_particle_inst(hand, nullptr, string_particles_drawcode, kNodes * kBranchNodes, kBranchNodes));
    if (!branches) return nullptr;
    for (int i = 0; i < kNodes; ++i) {
        add_string_particle(branches, hand, 0.0f, sprites[kSpriteArc], kColour);
        float width = widthAt(i % kStrandNodes + 1);
        for (Particle& node : particleGroup(branches, i)) {
            node.size = width;
            width *= 0.5f;
        }
    }
    return branches;
}

// The length is at most 0.8, so with a target 2.0 away the strands point at it but aim 1.2 short.
RwV3d reachVector(const Instance* self, const Zap& zap) {
    if (!zap.target) return zap.shooter->frame->matrix.at * kReach;
    const RwV3d toward = zap.target->pos - self->pos;
    return RwV3dLength(toward) > kReach ? unit(toward) * kReach : toward;
}

void growBranch(std::span<Particle> branch, const RwV3d& root, const RwV3d& step) {
    branch.front().pos = root;
    for (std::size_t i = 1; i < branch.size(); ++i) {
        branch[i].pos = branch[i - 1].pos + randVectorPM() * kWobble + step * 0.5f;
    }
}

// Each node covers its share of what is left of the way, so the wobbles cancel out toward the tip.
void stretchStrand(Instance* self, const Zap& zap, int strand) {
    const std::span<Particle> nodes = particleGroup(self, strand);
    nodes.front().pos = self->pos;
    RwV3d remaining = reachVector(self, zap);
    for (int i = 1; i < kStrandNodes; ++i) {
        RwV3d& wobble = effectWork<StrandNode>(nodes[i]).wobble;
        // At node 1 this is an eleventh of the way, at node 11 all that is left.
        const RwV3d step = remaining / static_cast<float>(kStrandNodes - i);
        const RwV3d offset = wobble * kWobble + step;
        wobble = unit(wobble + randVectorPM() * 0.5f);
        nodes[i].pos = nodes[i - 1].pos + offset;
        slide_line(nodes[i - 1].pos, nodes[i].pos);
        // What is taken off is the planned offset, not the place where slide_line leaves the node.
        // A shift made there is not caught up later, so the tip can miss the target.
        remaining -= offset;
        if (self->link) growBranch(branchOf(self->link, strand, i), nodes[i].pos, step);
    }
    if (zap.target && RwV3dDistance(nodes.back().pos, zap.target->pos) < kHeroCollisionRadius) {
        zap.target->hitLink = self;
    }
}

}  // namespace

void create_zap_inst(Instance* shooter, Instance* target, RwFrame* hand) {
    const RwV3d start = bonePoint(shooter, hand);
    Instance* self =
        instanceAt(init_string_particle_inst(start, zapCode, string_particles_drawcode, kNodes, kStrandNodes));
    if (!self) return;
    record<Zap>(self) = {shooter, hand, target};

    for (int strand = 0; strand < kStrands; ++strand) {
        add_string_particle(self, start, kHandWidth, sprites[kSpriteArc], kColour);
        const std::span<Particle> nodes = particleGroup(self, strand);
        for (int i = 0; i < kStrandNodes; ++i) {
            nodes[i].size = widthAt(i);
            effectWork<StrandNode>(nodes[i]).wobble = randVectorPM();
        }
    }
    self->link = makeBranches(start);
}

void zapCode(Instance* self) {
    auto& zap = record<Zap>(self);
    if (!zap.shooter) return del_inst(self);
    // branchOf finds a branch by strand and node number alone, so the layout needs three branch
    // nodes for each strand node: 108 for 36.
    if (self->link && self->link->numParticles != kBranchNodes * self->numParticles) return;

    self->pos = bonePoint(zap.shooter, zap.handFrame);
    for (int strand = 0; strand < particleGroupCount(self); ++strand) stretchStrand(self, zap, strand);
    // Ages 1 to 40 pass; the 41st run stretches the strands once more and then deletes the zap.
    if (++zap.age > kLastFrame) del_inst(self);
}
