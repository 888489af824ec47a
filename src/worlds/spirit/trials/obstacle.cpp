/*
 * Shared helpers for the moving pieces of the tests. startSway stores an object's place and mode,
 * and applySway later sets its position from that home and the caller's frame count, so rounding
 * errors do not add up. shoveHero handles contact, keepSounding the object's own sound channel,
 * and the burst functions the effects of a target going off.
 */
#include "worlds/spirit/trials/obstacle.h"

#include <cmath>

#include "frame/maths.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/particle_motions.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "world/banks/banks.h"
#include "world/collision/spheres.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kPushPasses = 25;
constexpr float kQuarterTurn = 1.5708f;
constexpr float kSwayTurn = 6.28329f;  // the full turn that the sideways sway was tuned with
constexpr int kBurstPuffs = 10;
constexpr float kBurstPuffSize = 0.02f;
constexpr int kBangFrames = 79;
constexpr int kBurstSparkles = 30;

}  // namespace

bool shoveHero(Instance* self, float reach) {
    const RwV3d& hero = dorrelInst->pos;
    // The cheap sphere test spares the model test for a hero who is too far off; with reach 1 and
    // radii 0.5 and 0.1 he must be nearer than 0.6.
    if (!(distanceSquared(self->pos, hero) < square(reach * (self->radius + dorrelInst->radius)))) return false;
    RwV3d clear;
    if (!collision_sphereVsAtomic(self, hero, kPushPasses, clear, dorrelInst->radius)) return false;
    pushDorrel(gObjMove, hero, clear);
    return true;
}

void keepSounding(Instance* self, int id, float volume, float fadeOff, const RwV3d& where) {
    // The channel is created on the first call and only moved after that, so a later call's volume
    // and fade have no effect while it exists.
    if (self->sound3d == kNoChannel) self->sound3d = create3dSound(sounds[id], volume, fadeOff);
    update3dSound(self->sound3d, where);
}

Sway& startSway(Instance* self, bool horizontal, bool vertical) {
    self->flags |= kFlagVisibilityTested;
    const int mode = (horizontal ? kSwaySideways : 0) | (vertical ? kSwayUpAndDown : 0);
    return record<Sway>(self) = {.home = self->pos, .motionMode = mode};
}

float swayOffset(float frames, float phase) { return std::sin(phase + frames / 50.0f) / 6.0f; }

void swaySideways(Instance* self, const RwV3d& home, float frames) {
    const float yaw = self->angY * kSwayTurn / 360.0f;
    const float swing = std::sin(frames / 50.0f);
    self->pos.x = home.x - std::cos(yaw) * swing / 6.0f;
    self->pos.z = home.z + std::sin(yaw) * swing / 6.0f;
}

void applySway(Instance* self, float frames) {
    const auto& sway = record<Sway>(self);
    if (sway.motionMode & kSwaySideways) swaySideways(self, sway.home, frames);
    // The quarter turn puts the height at its peak or trough when the sideways swing passes home,
    // so with both bits the object goes round a circle.
    if (sway.motionMode & kSwayUpAndDown) self->pos.y = sway.home.y + swayOffset(frames, kQuarterTurn);
}

void burstFire(const Instance* self) { createExplosionCloud(self->pos, kBurstPuffs, kBurstPuffSize); }

void burstBang(const Instance* self, float volume, float fadeOff) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundBurst, kPositional, kBangFrames, volume, fadeOff);
}

void burstSparkles(const Instance* self) {
    splashPartCode(self->pos, kBurstSparkles, sprites[kSpriteSparkle], kSplashMixed);
}

void burstTarget(const Instance* self, float volume, float fadeOff) {
    burstFire(self);
    burstBang(self, volume, fadeOff);
    burstSparkles(self);
}
