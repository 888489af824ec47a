/*
 * Takes an object from lying in wait, through the hero's hand, to a fall and a landing.
 * stepCarrying() moves it from Waiting to PickedUp to Carried and then reports when the target is
 * near; it changes nothing on that report, so the caller has to call letGo(). From there the drop
 * code is expected to run stepFalling() each frame until it returns true. kHeroFlagHolding on the
 * hero is shared by all loads and keeps him to one at a time.
 */
#include "worlds/spirit/ship/carrying.h"

#include "enemies/common/perception.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "platform/engine/bounds.h"
#include "script/generic/appearance.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"
#include "script/generic/motion.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/object_catalogue.h"
#include "world/heights.h"
#include "world/level.h"

namespace {

constexpr float kPickUpRange = 0.2f;
constexpr float kDeliveryRange = 0.25f;

bool heroCanPickUp(const Instance* self) {
    if (dorrelInst->flags & kHeroFlagHolding) return false;
    return objRange(dorrelInst, self) < kPickUpRange && cansee(dorrelInst, self);
}

bool carry(Instance* self, Carriable& load) {
    translateCarriedObject(self, dorrelFrames[kHeroFrameCarry], 0.0f, 180.0f, 0.0f);
    if (!load.targetIndex) {
        // There is no break, so the last match in the list wins. With no match the reference stays
        // empty and the search runs again next frame.
        for (Instance* target : instancesOfType(load.targetTypeIndex)) load.targetIndex = target;
    }
    return load.targetIndex && objRange(dorrelInst, load.targetIndex) < kDeliveryRange;
}

}  // namespace

void translateCarriedObject(Instance* object, RwFrame* bone, float, float angleX, float) {
    object->frame->matrix = boneMatrix(dorrelInst, bone);
    // PreConcat applies the turn before the bone's transform, so the object turns about its own
    // axis and stays at the bone.
    RwFrameRotate(object->frame, kAxisX, angleX, RwCombine::PreConcat);
    RwFrameUpdateObjects(object->frame);
    // Keeps pos in step with the frame, since range tests and the later fall start from pos.
    object->pos = object->frame->matrix.pos;
}

void setUpCarriable(Instance* self, std::string_view targetType, InstanceCode code) {
    self->code = code;
    record<Carriable>(self).targetTypeIndex = g_objTOC_findIndexForName(targetType);
    setAtomicFlags(self, kAtomicRender);
}

bool stepCarrying(Instance* self) {
    auto& load = record<Carriable>(self);
    switch (load.carryState) {
    case CarryState::Waiting:
        if (heroCanPickUp(self)) load.carryState = CarryState::PickedUp;
        return false;
    case CarryState::PickedUp:
        // Two that lie together may both have been reached in the last frame. He has one hand for it.
        if (dorrelInst->flags & kHeroFlagHolding) {
            load.carryState = CarryState::Waiting;
            return false;
        }
        translateCarriedObject(self, dorrelFrames[kHeroFrameCarry], 0.0f, 0.0f, 0.0f);
        load.carryState = CarryState::Carried;
        // Set here and not on reaching the object, so a second object in PickedUp finds it set and
        // goes back to waiting.
        dorrelInst->flags |= kHeroFlagHolding;
        return false;
    case CarryState::Carried: return carry(self, load);
    default: return false;
    }
}

void letGo(Instance* self, float verticalSpeed, InstanceCode dropCode) {
    auto& load = record<Carriable>(self);
    load.carryState = CarryState::Falling;
    // A speed of zero leaves this vector zero, and stepFalling() then skips its part of the
    // motion.
    load.dropVelocity = kAxisY * verticalSpeed;
    load.dropGravity = kGravity;
    self->code = dropCode;
    dorrelInst->flags &= ~kHeroFlagHolding;
}

bool stepFalling(Instance* self, float probeLift, float sinkIn) {
    auto& load = record<Carriable>(self);
    if (load.dropVelocity != RwV3d{}) {
        load.dropVelocity.y += load.dropGravity;
        RwFrameTranslate(self->frame, load.dropVelocity, RwCombine::PostConcat);
        self->pos = self->frame->matrix.pos;
    }
    if (!RwBBoxContainsPoint(worldBbox, self->pos)) del_inst(self);

    // The lowest point of the model ends sinkIn below the ground: with ground at 2.0, bboxMin.y at
    // -0.1 and sinkIn 0.02, pos.y rests at 2.08.
    const float resting = get_hi_all(self->pos + kAxisY * probeLift) - self->bboxMin.y - sinkIn;
    float& fallSpeed = self->motion.velocity.y;
    fallSpeed += kGravity;
    self->pos.y += fallSpeed;
    if (self->pos.y >= resting) return false;

    // Both speeds are cleared on landing, so that a later call does not carry on with the old
    // fall.
    fallSpeed = 0.0f;
    self->pos.y = resting;
    load.dropVelocity = {};
    posRotObject(self);
    return true;
}
