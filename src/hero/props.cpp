/*
 * Creates the props worn on the hero's bones. The pirate hat is handed to the generic attachCode
 * with a fixed offset and angles, while the idle mask runs its own code because it moves from hand
 * to face and back. idleMaskCode places the mask from its current stage, then counts that stage
 * down, and deletes the mask as soon as its owner is gone or leaves the mask clip.
 */
#include "hero/props.h"

#include "hero/clips.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/attach.h"
#include "script/generic/bone_space.h"
#include "script/object_catalogue.h"

namespace {

constexpr int kMaskRaiseFrames = 100;
constexpr int kMaskWearFrames = 118;

enum class MaskStage { Raising, Worn, PuttingAway };

struct IdleMask {
    InstanceRef maskOwner;
    RwFrame* maskHand = nullptr;
    RwFrame* maskFace = nullptr;
    int maskTimer = kMaskRaiseFrames;
    MaskStage maskStage = MaskStage::Raising;
};

bool alternate = false;  // which of the two masks comes next

Instance* createProp(std::string_view type, const Instance* wearer, InstanceCode code) {
    return instanceAt(init_inst(wearer->pos, g_objTOC_findIndexForName(type), InstanceKind::Model, code));
}

// Factors apply from left to right: the mask is turned, then shifted where needed, and last
// carried into the bone's place. Raising and putting away share the hand's matrix.
RwMatrix maskMatrix(const IdleMask& mask) {
    if (mask.maskStage == MaskStage::Worn) {
        return rotationMatrix(kAxisX, 90.0f) * translationMatrix({0.0f, -0.025f, -0.009f}) *
               boneMatrix(mask.maskOwner, mask.maskFace);
    }
    return rotationMatrix(kAxisY, 180.0f) * rotationMatrix(kAxisX, 180.0f) * boneMatrix(mask.maskOwner, mask.maskHand);
}

void advanceStage(IdleMask& mask) {
    // The hundredth call moves the mask to the face and the 118th after that returns it to the
    // hand. PuttingAway has no timer, as the end of the clip finishes it.
    if (mask.maskStage == MaskStage::PuttingAway || --mask.maskTimer > 0) return;
    const bool raised = mask.maskStage == MaskStage::Raising;
    mask.maskStage = raised ? MaskStage::Worn : MaskStage::PuttingAway;
    mask.maskTimer = raised ? kMaskWearFrames : 0;
}

}  // namespace

void createPirateHat() {
    // putPirateHatOn leaves the atomic's flags alone, so making the hat drawable is up to its
    // caller.
    if (Instance* hat = putPirateHatOn(dorrelInst, dorrelFrames[kHeroFrameHead])) hat->atomic->flags = kAtomicRender;
}

Instance* putPirateHatOn(Instance* wearer, RwFrame* head) {
    Instance* hat = createProp("piratehat", wearer, attachCode);
    if (hat) record<Attachment>(hat) = {wearer, head, {0.0f, -0.003f, 0.011f}, {89.0f, 0.0f, 0.0f}};
    return hat;
}

void createIdleMask(Instance* hero) {
    Instance* mask = createProp(alternate ? "maskObj" : "mask2Obj", hero, idleMaskCode);
    // Switches even when creation failed, so the next call tries the other mask. The first one is
    // mask2Obj.
    alternate = !alternate;
    if (!mask) return;
    mask->atomic->flags = kAtomicRender;
    record<IdleMask>(mask) = {hero, dorrelFrames[kHeroFrameLeftHand], dorrelFrames[kHeroFrameHead]};
}

void idleMaskCode(Instance* mask) {
    auto& state = record<IdleMask>(mask);
    if (!state.maskOwner || state.maskOwner->clip != kHeroClipMask) {
        del_inst(mask);
        return;
    }
    mask->frame->matrix = maskMatrix(state);
    mask->pos = mask->frame->matrix.pos;
    // Comes after the placement, so a change of stage shows from the next frame.
    advanceStage(state);
}
