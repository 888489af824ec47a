/*
 * Draws electric arcs that writhe between the bones of a living model. Creation makes one particle
 * instance with a group of points for each arc, and copies what it needs into a SurfaceElectricity
 * record. From then on surfaceElectricityCode lays the arcs out afresh in each frame: they share a
 * starting bone, while each has an end bone and a life of its own, kept in its first point. The
 * effect ends with its timer or with its owner, whichever goes first.
 */
#include "worlds/factory/surface_electricity.h"

#include <vector>

#include "fx/draw/special.h"
#include "fx/effect_steps.h"
#include "platform/engine/skeleton.h"

namespace {

constexpr int kArcs = 3;
constexpr int kArcPoints = 10;

struct SurfaceElectricity {
    InstanceRef arcOwner;
    int arcBone = 0;
    // Frames left to the whole effect. An arc may draw a life of up to 64, and is then cut short
    // by this.
    int arcLife = 60;
    int arcBoneTimer = 0;
    std::vector<int> arcBones;
    std::vector<int> arcEndBones;
};

struct ArcPoint {
    RwV3d direction;  // in which it stands off the bones
    int life;         // this and the next on an arc's first point only
    int endBone;
};

// A joint in the world, and a guess at how thick the body is there: a quarter of the bone's length from its parent.
RwSphere limbAt(const Instance* owner, int bone) {
    const RpHAnimHierarchy& skeleton = *owner->hierarchy;
    // A bone of the caller's list may lie beyond this skeleton: it stands for the last one, rather than for whatever
    // follows the skeleton's tables.
    bone = clampTo(bone, 0, skeleton.numNodes() - 1);
    const int parent = skeleton.nodes[bone].parent;
    const RwV3d& joint = skeleton.matrices[bone].pos;
    // A root hangs from the skeleton's top frame.
    const RwV3d hangsFrom = parent >= 0      ? skeleton.matrices[parent].pos
                            : skeleton.frame ? skeleton.frame->matrix.pos
                                             : RwV3d{};
    // The joint is carried into the world, but the length is measured in the skeleton's own space,
    // so a scale on the owner's frame does not reach the radius. A bone 0.4 from its parent gives
    // 0.1.
    return {transformPoint(joint, owner->frame->matrix), 0.25f * RwV3dDistance(joint, hangsFrom)};
}

// The list must not be empty, or the remainder would divide by zero; creation refuses an empty
// start list, and drawEndBone checks its own.
int drawBone(std::span<const int> bones) { return bones[randInt() % bones.size()]; }

int drawEndBone(const SurfaceElectricity& sparks) {
    return sparks.arcEndBones.empty() ? randInt() % sparks.arcOwner->hierarchy->numNodes()
                                      : drawBone(sparks.arcEndBones);
}

void startArc(std::span<Particle> points, const SurfaceElectricity& sparks) {
    for (Particle& point : points) effectWork<ArcPoint>(point).direction = randDirection();
    auto& arc = effectWork<ArcPoint>(points[0]);
    // From 1 to 64. A life of 0 would never end the arc, as it is decremented before it is
    // compared with 0.
    arc.life = (randInt() & 63) + 1;
    arc.endBone = drawEndBone(sparks);
}

const RwV3d& wander(Particle& point, float pace) {
    RwV3d& direction = effectWork<ArcPoint>(point).direction;
    // The changed direction is stored back, so it drifts from frame to frame instead of jumping,
    // and unit keeps its length at 1.
    return direction = unit(direction + randVectorPM() * (0.5f * pace));
}

// Lays the points from the surface of one limb to that of another. Both ends stand off in the
// first point's direction, so the arc runs along the outside of the body.
void stretchArc(std::span<Particle> points, const RwSphere& start, const RwSphere& end) {
    Particle& first = points[0];
    const RwV3d& direction = wander(first, 0.8f);
    first.pos = start.center + direction * start.radius;
    RwV3d wayLeft = end.center + direction * end.radius - first.pos;

    for (int i = 1; i < kArcPoints; ++i) {
        const auto pointsLeft = static_cast<float>(kArcPoints - i);
        // An even share of the way left, plus a stray as long as the end's radius. Since the real
        // step is then subtracted, later points make up for earlier strays, and the last lands
        // within one radius of its goal.
        const RwV3d step = wayLeft / pointsLeft + wander(points[i], 1.0f) * end.radius;
        wayLeft -= step;
        points[i].pos = points[i - 1].pos + step;
        // Tapers from the first point's values, not the neighbour's: the second point has 9/10 of
        // its size and the last 1/10. An alpha of 64 falls to about 6.
        points[i].size = first.size * pointsLeft / kArcPoints;
        points[i].rgba.alpha = toByte(first.rgba.alpha * pointsLeft / kArcPoints);
    }
}

}  // namespace

void createSurfaceElectricity(Instance* owner, std::span<const int> bones, std::span<const int> endBones) {
    if (!isAlive(owner) || !owner->hierarchy || bones.empty()) return;
    const int bone = drawBone(bones);
    const RwV3d pos = limbAt(owner, bone).center;
    Instance* self = instanceAt(init_string_particle_inst(pos, surfaceElectricityCode, string_particles_drawcode,
                                                          kArcs * kArcPoints, kArcPoints));
    if (!self) return;

    auto& sparks = record<SurfaceElectricity>(self);
    sparks.arcOwner = owner;
    sparks.arcBone = bone;
    sparks.arcBoneTimer = randInt() & 15;
    sparks.arcBones.assign(bones.begin(), bones.end());
    sparks.arcEndBones.assign(endBones.begin(), endBones.end());
    for (int i = 0; i < kArcs; ++i) add_string_particle(self, pos, 0.1f, sprites[kSpriteArc], {255, 255, 255, 64});
    // The points lie in one spot until the first frame of surfaceElectricityCode spreads them.
    for (const std::span<Particle> points : liveGroups(self)) startArc(points, sparks);
}

void surfaceElectricityCode(Instance* self) {
    auto& sparks = record<SurfaceElectricity>(self);
    const Instance* owner = sparks.arcOwner;
    if (!owner) {
        del_inst(self);
        return;
    }
    // A draw of 0 or 1 holds the bone for one frame, a draw of 15 for fifteen.
    if (--sparks.arcBoneTimer < 1) {
        sparks.arcBone = drawBone(sparks.arcBones);
        sparks.arcBoneTimer = randInt() & 15;
    }
    const RwSphere start = limbAt(owner, sparks.arcBone);
    for (const std::span<Particle> points : liveGroups(self)) {
        auto& arc = effectWork<ArcPoint>(points[0]);
        // An arc leaps to another end bone in about one frame out of four.
        if ((randInt() & 3) == 0) arc.endBone = drawEndBone(sparks);
        stretchArc(points, start, limbAt(owner, arc.endBone));
        if (--arc.life == 0) delete_string_particle(self, points[0]);
    }
    if (--sparks.arcLife < 1) del_inst(self);
}
