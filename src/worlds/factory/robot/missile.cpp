/*
 * Flies a missile that first rides a rail on its owner, then homes on the hero, and explodes when
 * it strikes something or its life runs out. Its smoke and its glow are instances with no code of
 * their own, which the missile moves every frame and drops at the end. After the explosion it
 * stays on, hidden, until the last smoke has cleared.
 */
#include "worlds/factory/robot/missile.h"

#include "frame/engine_utils.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/sprite_blast.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/collision/spheres.h"
#include "world/sound_controllers.h"
#include "worlds/factory/robot/drift.h"

namespace {

constexpr float kHoming = 0.05f;  // at full speed

struct Missile {
    float missileSpeed = 0.0f;
    float missileMaxSpeed = 0.0f;
    float missileAccel = 0.0f;
    float railTravel = 0.0f;
    int missileLife = 150;  // it explodes at 0, and then waits for its smoke to clear
    InstanceRef missileOwner;
    RwFrame* railFront = nullptr;
    RwFrame* railBack = nullptr;
    int railFrames = 0;
    InstanceRef smokeTrail;
    InstanceRef missileGlow;
};

void hum(Instance* self) {
    if (objRange(self, dorrelInst) >= 1.5f * self->radius) return;
    const SoundSample& sample = sounds[kSoundChargedBlast];
    // Starts the loop the first time he is near enough; after that the sound just follows the
    // missile.
    if (self->sound3d == kNoChannel) {
        self->sound3d = create3dSound(sample, 1.0f, 1.0f);
    } else {
        updateSoundPitch(self->sound3d, self->pos, sample.pitch + 500);
    }
}

void speedUp(Missile& missile) {
    if (missile.missileSpeed < missile.missileMaxSpeed) missile.missileSpeed += missile.missileAccel;
}

// The place is worked out again from the rail's bones each frame, so the missile stays on the rail
// however the owner moves. Starting from rest and gaining 0.001 a frame, it is 0.19 along after 20
// frames.
void rideRail(Instance* self, Missile& missile) {
    --missile.railFrames;
    missile.railTravel += missile.missileSpeed;
    speedUp(missile);
    const RwV3d back = bonePoint(missile.missileOwner, missile.railBack);
    const RwV3d along = unit(bonePoint(missile.missileOwner, missile.railFront) - back);
    self->pos = back + along * missile.railTravel;
    RwFrameLookAt(self->frame, self->pos, along);
}

void home(Instance* self, Missile& missile) {
    const RwV3d at = self->frame->matrix.at;
    self->pos += at * missile.missileSpeed;
    speedUp(missile);
    // The turn grows with the speed: at half the top speed the missile turns 0.025 of the way
    // toward the hero each frame. It leaves the rail nearly straight and steers harder as it
    // speeds up.
    const float pull = divideOrZero(kHoming * missile.missileSpeed, missile.missileMaxSpeed);
    RwFrameLookAt(self->frame, self->pos, unit(at + (unit(dorrelInst->pos - self->pos) - at) * pull));
}

void smoke(const Instance* self, Instance* trail, bool burning) {
    trail->pos = self->pos;
    // Without burning no puffs are added, but those already there still drift and fade.
    for (int i = 0; burning && i < 2; ++i) addMissileSmoke(trail, self->pos, -self->frame->matrix.at);
    treadDustCode(trail);
}

void flicker(const Instance* self, Instance* glow) {
    glow->pos = glow->particles[0].pos = self->pos;
    // Between 1 and 1.5 times the missile's radius, drawn anew each frame.
    glow->particles[0].size = self->radius * (0.5f * randOneNew() + 1.0f);
}

bool strikes(Instance* self) {
    const float reach = 0.5f * self->radius;
    // A wall or one of the hero's weapons stops it, so it can be shot down.
    const bool stopped = sphere_check(self->pos, reach) || hitByDorrelWeapons(self->pos, self, reach) != 0;
    // While he is scaring the missile does him no harm, but it still explodes if something else
    // stopped it.
    if ((dorrelInst->flags & kHeroFlagScaring) || objRange(self, dorrelInst) >= reach) return stopped;
    dorrelInst->hitLink = self;
    return true;
}

void explode(Instance* self, const Missile& missile) {
    createExplosionCloud(self->pos, 16, 0.04f);
    createSpriteBlast(self->pos, 255, 12, kDefaultFlash, 0.05f, 1.0f, 0.06f);
    // Hidden and not deleted, as the smoke still has to be stepped from here. The glow is hidden
    // by its alpha for the same reason.
    setAtomicFlags(self, 0);
    if (missile.missileGlow) missile.missileGlow->particles[0].rgba.alpha = 0;
    init_SoundFXCount(kBankSounds, self->pos, kSoundBurst, kPositional, 79, 1.0f, 1.0f);
}

}  // namespace

void fireMissile(const RwV3d& position, const RwV3d& direction, Instance* owner, RwFrame* railFront, RwFrame* railBack,
                 int railFrames, float maxSpeed, float accel) {
    Instance* self =
        instanceAt(init_inst(position, g_objTOC_findIndexForName("missile"), InstanceKind::Model, missileCode));
    if (!self) return;
    setAtomicFlags(self, kAtomicRender);
    RwFrameLookAt(self->frame, position, direction);

    auto& missile = record<Missile>(self);
    // Fields not named keep their defaults, so the missile starts at rest with 150 frames to live.
    missile = {.missileMaxSpeed = maxSpeed,
               .missileAccel = accel,
               .missileOwner = owner,
               .railFront = railFront,
               .railBack = railBack,
               .railFrames = railFrames};
    missile.smokeTrail = instanceAt(init_particle_inst(position, nullptr, fastsprites_drawcode, 150));
    if (missile.smokeTrail) missile.smokeTrail->radius = 1.0f;
    missile.missileGlow = instanceAt(init_particle_inst(position, nullptr, fastsprites_drawcode, 1));
    addSprite(missile.missileGlow, position, 0.6f, sprites[kSpriteCorona], withAlpha(kOpaqueWhite, 127));
}

void missileCode(Instance* self) {
    auto& missile = record<Missile>(self);
    // Comes before the life is counted, so without a hero the missile hangs where it is.
    if (!dorrelInst) return;
    hum(self);

    const bool flying = --missile.missileLife > 0;
    // If the owner goes while the missile is on the rail, it starts homing at once, as the rail's
    // bones belong to the owner.
    if (flying) (missile.missileOwner && missile.railFrames > 0 ? rideRail : home)(self, missile);
    if (missile.smokeTrail) smoke(self, missile.smokeTrail, flying);
    if (missile.missileGlow) flicker(self, missile.missileGlow);
    // Sets the life to 0 so that the next line explodes it in this same frame. The following frame
    // counts on to -1, so it explodes once, whether it struck or ran out.
    if (flying && strikes(self)) missile.missileLife = 0;
    if (missile.missileLife == 0) explode(self, missile);

    // With no trail there is nothing to wait for, and the missile goes in the frame it explodes.
    if (missile.missileLife > 0 || (missile.smokeTrail && missile.smokeTrail->numParticles > 0)) return;
    dropInstance(missile.smokeTrail);
    dropInstance(missile.missileGlow);
    del_inst(self);
}
