/*
 * Takes a key from lying free to bursting once it is delivered. While free it spins and twinkles
 * until the hero comes close with nothing in his hands; it then spends one step jumping to his
 * carrying bone, and follows that bone from there on. A delivered key runs the drop code instead,
 * which flies it by its velocity for a set number of frames and then counts it.
 */
#include "worlds/factory/refinery/robot_key.h"

#include "fx/effect_steps.h"
#include "fx/particle_motions.h"
#include "hero/hero.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "world/camera/game_camera.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/twinkle.h"
#include "worlds/spirit/ship/carrying.h"

namespace {

constexpr float kActiveRange = 4.5f;  // from the camera
constexpr float kPickUpRange = 0.2f;

// Half a radius from the surface toward the camera, so that the model does not hide the sprite.
void twinkle(const Instance* self) {
    const RwV3d point = getRandomPointFromAtomic(self->atomic);
    createTwinkleEffect(point + unit(cameraPosition() - point) * (0.5f * self->radius), 255, 255, 160, 0.1f);
}

void waitForHero(Instance* self, RobotKey& key) {
    if ((randInt() & 63) == 0) twinkle(self);
    self->angY += 1.0f;
    posRotObject(self);
    // The holding flag keeps him to one key at a time; jumpToHand sets it.
    if ((dorrelInst->flags & kHeroFlagHolding) || objRange(self, dorrelInst) >= kPickUpRange) return;
    key.keyState = KeyState::PickedUp;
    init_SoundFXCount(kBankSounds, self->pos, kSoundShieldKey, kPositional, 42, 4.0f, 5.0f);
}

void jumpToHand(Instance* self, RobotKey& key) {
    key.keyCarried = true;
    self->frame->matrix = boneMatrix(dorrelInst, dorrelFrames[kHeroFrameCarry]);
    self->pos = self->frame->matrix.pos;
    key.keyState = KeyState::Carried;
    dorrelInst->flags |= kHeroFlagHolding;
}

}  // namespace

void robotKeyCode(Instance* self) {
    auto& key = record<RobotKey>(self);
    key.keyGuard = instanceAt(getClosestInstanceByName("gbot", self->pos));
    // This holds in every state, so a carried key also stops following while it is too far from
    // the camera.
    if (!key.keyGuard || !dorrelInst || !self->frame || self->camDist > kActiveRange) return;

    switch (key.keyState) {
    case KeyState::Free: waitForHero(self, key); break;
    case KeyState::PickedUp: jumpToHand(self, key); break;
    case KeyState::Carried: translateCarriedObject(self, dorrelFrames[kHeroFrameCarry], 0.0f, 180.0f, 0.0f); break;
    }
}

void robotKeyDropCode(Instance* self) {
    self->pos += self->vel;
    // The count must be at least 1 on entry: from 0 it would step to -1 and miss this test.
    if (--record<RobotKey>(self).keyFlightFrames == 0) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundKeyExplosion, kPositional, 90, 4.0f, 10.0f);
        splashPartCode(self->pos, 40, sprites[kSpriteSparkle], kSplashMixed);
        ++numRobotKeysCollected;
        del_inst(self);
    }
    posRotObject(self);
}
