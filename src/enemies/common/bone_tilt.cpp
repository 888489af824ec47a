#include "enemies/common/bone_tilt.h"

#include "frame/maths.h"
#include "hero/hero.h"
#include "platform/engine/skeleton.h"

namespace {

constexpr float kPi = 3.1415927f;

}  // namespace

void rotateBone(Instance* self, int node, const RwV3d& axis, float degrees) {
    RpHAnimHierarchy* skeleton = self->hierarchy;
    // The local matrices are kept for kMaxBones bones, the most that a model may have. A skeleton of more, or a
    // node outside the skeleton, is left alone: beyond those matrices it would be written past their end.
    if (!skeleton || node < 0 || node >= skeleton->numNodes() || skeleton->numNodes() > kMaxBones) return;

    std::array<RwMatrix, kMaxBones> local;
    for (int i = node; i < skeleton->numNodes(); ++i) {
        const int parent = skeleton->nodes[i].parent;
        if (parent >= 0) local[i] = skeleton->matrices[i] * RwMatrixInvert(skeleton->matrices[parent]);
    }
    RwMatrixRotate(local[node], axis, degrees, RwCombine::PreConcat);

    for (int i = node; i < skeleton->numNodes(); ++i) {
        const int parent = skeleton->nodes[i].parent;
        if (parent >= 0) RpHAnimHierarchySetNodeMatrix(skeleton, i, local[i] * skeleton->matrices[parent]);
    }
}

void tilt2Face(Instance* self, int node, const RwV3d& axis) {
    const float pitch = std::atan(unit(dorrelInst->pos - self->pos).y) * 180.0f / kPi;
    rotateBone(self, node, axis, -pitch);
}

void rotObjBoneTowardPoint(Instance* self, int node, const RwV3d& axis, const RwV3d& point) {
    const float pitch = std::asin(clampTo(unit(point - self->pos).y, -1.0f, 1.0f)) * 180.0f / kPi;
    rotateBone(self, node, axis, -pitch);
}
