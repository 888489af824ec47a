/*
 * Hangs up to six collision balls on the bones of a dragon. The setup makes one model instance per
 * site and stores the bone frame and the owner in its record. From then on each ball runs its own
 * code: it copies the bone's matrix, pushes the hero out and catches his weapon hits. No teardown
 * call is needed, since a ball deletes itself once its owner is gone.
 */
#include "enemies/dragon/body_spheres.h"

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

struct SphereSite {
    std::string_view model;
    int bone;
};

constexpr SphereSite kSites[] = {{"drcol01", 1}, {"drcol02", 3}, {"drcol03", 5},
                                 {"drcol04", 8}, {"drcol05", 8}, {"drcol06", 10}};

struct BodySphere {
    RwFrame* bone = nullptr;
    InstanceRef owner;
};

// Works from the place the hero is about to reach, not from where he stands. Each pass starts at
// the last result, because leaving one face may press him into another. It stops when a pass moves
// nothing, or after 20.
void pushHeroOut(Instance* self) {
    const RwV3d next = dorrelInst->pos + gObjMove;
    RwV3d pushed = next;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const RwV3d before = pushed;
        collision_sphereVsAtomic(self, before, 25, pushed, kHeroCollisionRadius);
        if (pushed == before) break;
    }
    pushDorrel(gObjMove, next, pushed);
}

}  // namespace

void setupDragonBoneCollisionSpheres(Instance* dragon) {
    for (const SphereSite& site : kSites) {
        const int model = g_objTOC_loadDffByName(site.model);
        Instance* self = instanceAt(init_inst(dragon->pos, model, InstanceKind::Model, dragonBoneCollisionBoxCode));
        if (!self) continue;
        setAtomicFlags(self, kAtomicCollisionTest);
        record<BodySphere>(self) = {attachFrameToBone(dragon, site.bone), dragon};
    }
}

void dragonBoneCollisionBoxCode(Instance* self) {
    const auto& sphere = record<BodySphere>(self);
    const Instance* dragon = sphere.owner;
    if (!dragon) return del_inst(self);

    self->frame->matrix = boneMatrix(dragon, sphere.bone);
    self->pos = self->frame->matrix.pos;
    // While the dragon is hidden its render flag is clear, so the balls still follow the bones but
    // touch nothing.
    if (!dorrelInst || !dragon->atomic || !(dragon->atomic->flags & kAtomicRender)) return;

    if (objRange(self, dorrelInst) < 2.0f * self->radius + kHeroCollisionRadius) pushHeroOut(self);
    hitByDorrelWeapons(self->pos, self, 0.7f * self->radius);  // a shot that is spent here cannot reach the head
}
