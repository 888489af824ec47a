/*
 * Keeps a collision model on each chosen bone of an owner and lets it act for the owner. Every
 * frame a box copies its bone's matrix, pushes the hero out if he is near, and then looks for
 * weapon hits to hand on. The matrix has to come first, since both tests use the box's current
 * place.
 */
#include "fx/objects/bone_boxes.h"

#include "hero/hero.h"
#include "hero/movement.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/collision/spheres.h"

namespace {

constexpr int kMaxPushes = 20;
constexpr int kPassesPerPush = 25;
constexpr float kHitShare = 0.8f;  // of its radius

struct BoneBox {
    InstanceRef owner;
    RwFrame* boneFrame = nullptr;
};

// Works on the place the hero is about to reach, his position plus gObjMove. Each round starts
// from the point the last one freed, until nothing touches or kMaxPushes is reached.
void pushHeroOut(Instance* self) {
    const RwV3d before = dorrelInst->pos + gObjMove;
    RwV3d after = before;
    for (int push = 0; push < kMaxPushes; ++push) {
        RwV3d freed;
        if (collision_sphereVsAtomic(self, after, kPassesPerPush, freed, kHeroCollisionRadius) == 0) break;
        after = freed;
    }
    pushDorrel(gObjMove, before, after);
}

void passOnHit(Instance* self, Instance* owner) {
    const int damage = hitByDorrelWeapons(self->pos, self, kHitShare * self->radius);
    // Leaving here without a hit keeps a hit that another box has already written to the owner.
    if (damage == 0) return;
    owner->hitLink = self->hitLink;
    owner->hitTimer = damage;
}

}  // namespace

void setupBoneCollisionBoxes(Instance* owner, std::span<const BoneBoxSpec> boxes) {
    for (const auto& [model, bone] : boxes) {
        Instance* self =
            instanceAt(init_inst(owner->pos, g_objTOC_loadDffByName(model), InstanceKind::Model, boneCollisionBoxCode));
        if (!self) continue;
        // Without kAtomicRender the model takes part in collisions but is not drawn.
        setAtomicFlags(self, kAtomicCollisionTest);
        record<BoneBox>(self) = {owner, attachFrameToBone(owner, bone)};
    }
}

void boneCollisionBoxCode(Instance* self) {
    const auto& box = record<BoneBox>(self);
    Instance* owner = box.owner;
    if (!owner) return del_inst(self);

    self->frame->matrix = boneMatrix(owner, box.boneFrame);
    self->pos = self->frame->matrix.pos;
    if (dorrelInst && objRange(self, dorrelInst) < kHeroCollisionRadius + self->radius) pushHeroOut(self);
    if (owner->atomic && (owner->atomic->flags & kAtomicCollisionTest)) passOnHit(self, owner);
}
