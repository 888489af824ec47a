/*
 * Holds a shield to the hero's arm bone and runs its fade. The frame is rebuilt from the bone, and
 * `pos` is then copied from the frame, not the other way round.
 */
#include "enemies/common/shield.h"

#include "frame/maths.h"
#include "frame/pad.h"
#include "hero/hero.h"
#include "script/generic/appearance.h"
#include "script/generic/bone_space.h"

namespace {

constexpr int kFadeInFrames = 30;
constexpr int kAlphaStep = 8;

void followArm(Instance* self, RwFrame* bone) {
    self->frame->matrix = boneMatrix(dorrelInst, bone);
    RwFrameRotate(self->frame, kAxisX, -45.0f, RwCombine::PreConcat);
    RwFrameTranslate(self->frame, {0.01f, 0.0f, 0.0f}, RwCombine::PreConcat);
    RwFrameUpdateObjects(self->frame);
}

}  // namespace

void shieldCode(Instance* self) {
    auto& shield = record<Shield>(self);
    if (shield.shieldBone) followArm(self, shield.shieldBone);
    self->pos = self->frame->matrix.pos;
    // Remembered even during the fade-in, which still runs to its end.
    if (!(pad & kPadB)) shield.shieldReleased = true;

    // Thirty steps of 8 reach 240; the fade-out passes 0 and deletes the shield on its 31st frame.
    if (++shield.shieldAge <= kFadeInFrames) {
        shield.shieldAlpha = clampTo(shield.shieldAlpha + kAlphaStep, 0, 255);
        alpha_object(self, shield.shieldAlpha);
    } else if (shield.shieldReleased) {
        shield.shieldAlpha -= kAlphaStep;
        if (shield.shieldAlpha < 0) return del_inst(self);
        alpha_object(self, shield.shieldAlpha);
    }
}
