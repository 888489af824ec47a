/*
 * Shrinks and fades objects frame by frame, under codes installed from elsewhere. shrinkFade ends
 * in deletion. shrinkFadeRespawn uses the wizard's hit points as a timer, dwindling him while they
 * last and then growing him back into wizardCode.
 */
#include "worlds/medieval/tower/shrink_fade.h"

#include <algorithm>

#include "enemies/wizard.h"
#include "script/generic/placement.h"

namespace {

constexpr int kRespawnHitPoints = 5;

void dwindle(Instance* self) {
    self->flags &= ~kFlagHomingTarget;
    if (self->alpha > 3) {
        self->scale *= 0.95f;
        self->alpha -= 3;
    } else {
        self->alpha = 1;
        self->renderMode = RenderMode::Hidden;
        self->tint = {255, 255, 255, self->tint.alpha};
    }
}

void growBack(Instance* self, Wizard& wizard) {
    self->scale = uniform(std::min(self->scale.x + 0.05f, 1.0f));
    self->renderMode = RenderMode::Blended;
    self->alpha += 8;
    // From an alpha of 1 it takes 30 frames to reach 241, by which time the scale, at 0.05 a
    // frame, is full.
    if (self->alpha <= 240) return;

    self->alpha = 255;
    self->code = wizardCode;
    wizard.hitPoints = kRespawnHitPoints;
    self->flags |= kFlagHomingTarget;
    self->scale = uniform(1.0f);
}

}  // namespace

void shrinkFade(Instance* self) {
    self->flags &= ~kFlagHomingTarget;
    self->scale *= 0.96f;
    // From 64 this takes 63 frames, which leave about 0.08 of the scale.
    if (--self->alpha <= 1) return del_inst(self);
    if (self->visible) posRotObjectScale(self);
}

void shrinkFadeRespawn(Instance* self) {
    auto& wizard = record<Wizard>(self);
    if (wizard.hitPoints != 0) {
        --wizard.hitPoints;
        dwindle(self);
    } else {
        growBack(self, wizard);
    }
    if (self->visible) posRotObjectScale(self);
}
