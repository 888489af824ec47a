/*
 * Builds the spring, bends it by rewriting its bone matrices, and seats the jack on its top. The
 * bend is held as plain numbers in Jack, which dampSpring and liftSpring change and poseOnSpring
 * turns into a pose. createSpring must come first, since it sets the spring, the top frame and the
 * ground height that the others use.
 */
#include "worlds/carnival/jack/spring.h"

#include <cmath>
#include <numbers>

#include "platform/engine/atomic.h"
#include "platform/engine/geometry.h"
#include "platform/engine/skeleton.h"
#include "script/generic/appearance.h"
#include "script/generic/bone_space.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/heights.h"
#include "worlds/carnival/jack/state.h"

namespace {

constexpr int kFirstCoil = 1;
constexpr int kLastWavingCoil = 10;
constexpr int kLastCoil = 11;
constexpr int kTopNode = 14;
constexpr float kLiftHeight = 1.25f;

// Lets `change` alter the local matrix of every node from `first` on, and chains the nodes up again.
template <typename Change>
void repose(RpHAnimHierarchy* skeleton, int first, Change change) {
    if (!skeleton || skeleton->numNodes() > kMaxBones) return;
    const auto above = [&](int node) {
        const int parent = skeleton->nodes[node].parent;
        return parent >= 0 ? skeleton->matrices[parent] : RwMatrix{};
    };
    std::array<RwMatrix, kMaxBones> local;
    // The local matrices are worked out before the first one is written back, because a parent
    // that had already moved would spoil those of its children.
    for (int node = first; node < skeleton->numNodes(); ++node) {
        local[node] = skeleton->matrices[node] * RwMatrixInvert(above(node));
        change(node, local[node]);
    }
    // Goes up through the indices, so that a changed parent is in its new place before its
    // children are chained to it. This relies on parents having lower indices than their children.
    for (int node = first; node < skeleton->numNodes(); ++node) {
        RpHAnimHierarchySetNodeMatrix(skeleton, node, local[node] * above(node));
    }
}

void turn(RwMatrix& matrix, const RwV3d& axis, float degrees) {
    if (degrees != 0.0f) RwMatrixRotate(matrix, axis, degrees, RwCombine::PostConcat);
}

// Builds the rotation from nothing, so the bone's own turn is dropped and just its offset is kept.
// The twist adds up along the eleven chained coils: by itself, a springTwist of 2 turns the last
// one by 22 degrees.
RwMatrix coilMatrix(const Jack& jack, int coil, const RwV3d& offset) {
    RwMatrix local;
    turn(local, kAxisY, -jack.springTwist);
    if (coil <= kLastWavingCoil) {
        // The sine is close to 1 at coil 3 and about -0.89 at coil 10, so the lower and upper
        // parts bend opposite ways.
        const float phase = 1.65f * std::numbers::pi_v<float> * static_cast<float>(coil) / kLastWavingCoil;
        turn(local, kAxisX, -jack.springWave * std::sin(phase));
    }
    if (coil == kFirstCoil) turn(local, kAxisY, -jack.baseTurn);
    turn(local, kAxisZ, -jack.springLean);
    local.pos = offset + kAxisY * jack.springStretch;
    return local;
}

}  // namespace

void createSpring(Instance* self, Jack& jack) {
    const int type = g_objTOC_findIndexForName("jackSpring");
    Instance* spring = instanceAt(init_inst(self->pos, type, InstanceKind::Animated, nullptr));
    if (!spring) return;
    jack.spring = spring;
    spring->radius *= 4.0f;
    setAtomicFlags(spring, kAtomicRender);
    jack.springTop = attachFrameToBone(spring, kTopNode);
    updateBones(spring);
    // Kept as the level from which liftSpring measures.
    spring->pos.y = jack.groundHeight = get_hi(spring->pos);
    spring->angY = self->angY;
    posRotObject(spring);
    if (RpGeometry* geometry = geometryOf(spring)) geometry->boundingSphere = {.center = {}, .radius = 100.0f};
    self->pos = bonePoint(spring, jack.springTop);
}

void poseOnSpring(Instance* self, Jack& jack) {
    Instance* spring = jack.spring;
    if (!spring) return;
    // The bones must be fresh, because coilMatrix adds the stretch to their offsets and it would
    // pile up on an old pose.
    updateBones(spring);
    repose(spring->hierarchy, kFirstCoil, [&](int node, RwMatrix& local) {
        if (node <= kLastCoil) local = coilMatrix(jack, node, local.pos);
    });
    self->frame->matrix = boneMatrix(spring, jack.springTop);
    self->pos = self->frame->matrix.pos;

    if (jack.headPitch == 0.0f || !jack.headFrame) return;
    const int head = jack.headFrame->boneIndex;
    // The nodes after the head are chained again too, so whatever hangs from it nods along.
    repose(self->hierarchy, head, [&](int node, RwMatrix& local) {
        if (node == head) turn(local, kAxisX, -jack.headPitch);
    });
}

void dampSpring(Jack& jack) {
    // The stretch fades to 0 as well, its value when standing, and not to the squeezed -0.15.
    for (float* bend : {&jack.springWave, &jack.springTwist, &jack.springLean, &jack.springStretch, &jack.baseTurn}) {
        *bend *= kJackDamping;
    }
}

void liftSpring(Jack& jack, float share) {
    // At a share of 0.5 the stretch is -0.075 and the spring stands 0.625 above the ground height.
    jack.springStretch = kJackCompressed * (1.0f - share);
    if (!jack.spring) return;
    jack.spring->pos.y = jack.groundHeight + kLiftHeight * share;
    posRotObject(jack.spring);
}

void deleteSpring(Jack& jack) {
    // The top frame is let go while the spring still exists.
    if (jack.spring) detachFrameFromBone(jack.spring, jack.springTop);
    dropInstance(jack.spring);
}
