/*
 * Moves objects by small per-frame callbacks that change the position and then rebuild the frame
 * from it. A carried object works the other way round: its frame follows the hero's hand and its
 * position is read back from the frame.
 */
#include "script/generic/motion.h"

#include "fx/bursts/explosion_cloud.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "platform/engine/frame.h"
#include "script/generic/placement.h"
#include "world/banks/sound_ids.h"
#include "world/banks/voice_ids.h"
#include "world/collision/lines.h"
#include "world/heights.h"
#include "world/level.h"
#include "world/sound_controllers.h"

namespace {

// Squares of 0.2 and 0.06, compared with squared distances to save a root.
constexpr float kShotHitRangeSquared = 0.04f;
constexpr float kGrabRangeSquared = 0.0036f;
constexpr RwV3d kGripOffset{-0.01f, -0.005f, 0.0f};

// The height at which the object stands on the ground under it.
float restingHeight(const Instance* self) { return get_hi(self->pos + RwV3d{0.0f, 0.1f, 0.0f}) - self->bboxMin.y; }

void explodeShot(Instance* self) {
    createExplosionCloud(self->pos, 16, 0.08f);
    del_inst(self);
}

void rideInHand(Instance* self) {
    RwFrame* hand = dorrelFrames[kHeroFrameRightHand];
    if (!hand || !self->frame || !dorrelInst->frame) return;
    self->frame->matrix = RwFrameGetLTM(hand) * dorrelInst->frame->matrix;
    RwFrameTranslate(self->frame, kGripOffset, RwCombine::PreConcat);
    RwFrameUpdateObjects(self->frame);
    // Keeps the position in step with the hand for code that reads it instead of the frame.
    self->pos = self->frame->matrix.pos;
}

}  // namespace

void floorCode(Instance* self) {
    self->pos.y = restingHeight(self);
    position_object(self);
}

void bounceCode(Instance* self) {
    float& verticalSpeed = self->motion.velocity.y;
    verticalSpeed += kGravity;
    self->pos.y += verticalSpeed;
    // The resting height allows for the model's lowest point: ground at 2 and a bboxMin.y of -0.5
    // give 2.5.
    const float ground = record<Bounce>(self).ground = restingHeight(self);
    if (self->pos.y < ground) {
        self->pos.y = ground;
        // With a restitution of 0.5, a fall at 0.02 a frame comes back up at 0.01.
        verticalSpeed = -verticalSpeed * self->motion.restitution;
    }
    position_object(self);
}

void launchCode(Instance* self) {
    auto& shot = record<Launch>(self);
    if (self->camDist < 0.4f && shot.whistle) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundCannonballWhiz, kPositional, 48, 1.0f, 1.0f);
        shot.whistle = false;
    }

    shot.velocity.y += shot.gravity;
    if (bounce_sphere(self->pos, shot.velocity, 0.04f, 0.7f)) explodeShot(self);

    if (dorrelInst && distanceSquared(self->pos, dorrelInst->pos) < kShotHitRangeSquared) {
        dorrelInst->hitLink = self;
        init_SoundFXCount(kBankVoices, self->pos, kVoiceCannonHit, kPositional, 111, 2.0f, 1.0f);
        explodeShot(self);
    }

    position_object(self);
    // Tested after the decrement, so a life of 0 ends on the first call.
    if (--shot.life < 0) explodeShot(self);
    if (isOutsideWorld(self->pos)) del_inst(self);
}

void grabmeCode(Instance* self) {
    if (self->camDist > 1.0f || !canDo(0) || !dorrelInst) return;
    InstanceRef& carried = heroRecord().carried;
    // Taken only while the hand is empty, so a second object in reach does not replace the first.
    if (!carried && distanceSquared(self->pos, dorrelInst->pos) < kGrabRangeSquared) carried = self;
    if (carried == self) rideInHand(self);
}
