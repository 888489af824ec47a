/*
 * Bobs and turns the heart until the hero may take it. That is once deadWiz has reached
 * kHeartGuardians: a sound marks the moment, and coming within kTakeRange then takes the heart.
 * Taking it sets gotHeart and deletes the instance.
 */
#include "worlds/medieval/tower/heart.h"

#include "frontend/quest_progress.h"
#include "fx/particle_motions.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "world/banks/banks.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/tower/tower_state.h"

namespace {

constexpr float kAwakeRange = 2.0f;
constexpr float kTakeRange = 0.15f;
constexpr float kBobPull = 0.0000533333f;
constexpr int kSplashColour = 25;

struct Heart {
    float restHeight = 0.0f;
    bool freeSoundDue = true;
};

void take(Instance* self) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundHeart, kPositional, 174, 3.0f, 1.0f);
    if (!gotHeart) splashPartCode(self->pos, 30, sprites[kSpriteHeart], kSplashColour);
    gotHeart = true;
    del_inst(self);
}

void bob(Instance* self, const Heart& heart) {
    // The pull towards the rest height has one strength, whatever the distance, so the heart keeps
    // swinging about it.
    self->motion.velocity.y += self->pos.y <= heart.restHeight ? kBobPull : -kBobPull;
    self->pos.y += self->motion.velocity.y;
    self->angY += 0.5f;
    if (self->angY >= 360.0f) self->angY -= 360.0f;
    if (self->visible) position_object(self);
}

}  // namespace

void initHeartInst(Instance* self) {
    if (isQuestDone(kQuestTower)) {
        self->code = del_inst;
        return;
    }
    setAtomicFlags(self, kAtomicRender);
    self->code = heartCode;
    self->flags |= kFlagVisibilityTested;
    record<Heart>(self).restHeight = self->pos.y;
    // A downward start sets off the bobbing: twenty pulls of kBobPull stop it, about 0.01 below
    // rest.
    self->motion.velocity.y = -0.00106667f;
}

void heartCode(Instance* self) {
    if (self->camDist >= kAwakeRange) return;
    auto& heart = record<Heart>(self);
    if (deadWiz >= kHeartGuardians) {
        if (heart.freeSoundDue) {
            init_SoundFXCount(kBankSounds, self->pos, kSoundMainGlassBreak, kPositional, 53, 3.0f, 10.0f);
            heart.freeSoundDue = false;
        }
        // Returns at once, as take deletes the instance and bob must not work on it afterwards.
        if (objRange(self, dorrelInst) < kTakeRange) return take(self);
    }
    bob(self, heart);
}
