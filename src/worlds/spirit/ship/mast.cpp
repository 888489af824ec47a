/*
 * Keeps a yard hanging until its strength is used up, then drops it to the floor in a row of dust
 * clouds. A spirit blast close to the yard lowers the strength, and when that runs out the sails
 * near its axis are released. Once the ship leaves the keg stage the strength is set to zero
 * without a shot. From then on mastCode lowers the yard each frame until it reaches the height
 * measured at setup, where it is deleted.
 */
#include "worlds/spirit/ship/mast.h"

#include "frame/maths.h"
#include "frontend/quest_progress.h"
#include "fx/bursts/shatter.h"
#include "fx/shots/spirit_blast.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"
#include "world/heights.h"
#include "world/sound_controllers.h"
#include "worlds/spirit/ship/cloth.h"

namespace {

// Squared distances from the yard's axis.
constexpr float kHitReach = 0.0121f;
// This is 0.06 squared, and the reach for hits is 0.11 squared, so no square root is needed.
constexpr float kSailReach = 0.0036f;

struct Mast {
    float floorHeight = 0.0f;
    float fallSpeed = 0.0f;
    // The weakest shot does 1 point of damage, so a single hit of any type is enough.
    int strength = 1;
};

// The yard lies along the x axis, so x is left out: a point anywhere along its length counts as
// equally near.
float offAxisSquared(const Instance* mast, const Instance* other) {
    return square(other->pos.y - mast->pos.y) + square(other->pos.z - mast->pos.z);
}

Instance* findBlast(const Instance* self) {
    for (Instance* blast : listedObjects()) {
        // A blast that already has a hitLink is passed over, so one that has struck something is
        // not used again.
        if (blast->code != spiritBlastCode || blast->hitLink) continue;
        if (objRange(self, blast) < self->radius && offAxisSquared(self, blast) < kHitReach) return blast;
    }
    return nullptr;
}

int damageOf(Instance* blast) {
    switch (record<SpiritBlast>(blast).type()) {
    case kShotCharged: return 10;
    case kShotIce: return 1;
    default: return 2;
    }
}

void takeHit(Instance* self, Mast& mast) {
    Instance* blast = findBlast(self);
    if (!blast) return;

    linkHit(self, blast);
    explodeParticle(blast->pos, 20, sprites[kSpriteSplash], 30, 0.1f, 0.05f, 0.1f);
    mast.strength -= damageOf(blast);
    if (mast.strength > 0) return;

    for (Instance* sail : listedObjects()) {
        if (sail->code == cheapFlappingFlagCode && offAxisSquared(self, sail) < kSailReach) releaseSail(sail);
    }
}

void raiseDust(const RwV3d& pos) {
    Instance* dust = instanceAt(explodeParticle(pos, 20, sprites[kSpriteDust], 30, 0.5f, 0.1f, 0.3f));
    if (!dust) return;
    dust->destBlend = RwBlendFunction::InvSrcAlpha;
    for (Particle& puff : liveParticles(dust)) puff.rgba.alpha = 128;
}

void crash(Instance* self) {
    const int pitch = naturalPitch(kBankSounds, kSoundWoodCrash) + 200;
    init_SoundPitch(kBankSounds, self->pos, kSoundWoodCrash, 79, pitch, 0.9f, 4.0f);
    for (int burst = 0; burst < 8; ++burst) {
        // Spaces the eight clouds a quarter of the radius apart, from -1.0 to +0.75 radii along
        // the yard.
        raiseDust(self->pos + kAxisX * (self->radius * (0.25f * static_cast<float>(burst) - 1.0f)));
    }
    del_inst(self);
}

void fall(Instance* self, Mast& mast) {
    self->pos.y += mast.fallSpeed;
    // Changed after the move, so the yard falls by 0 in the first frame, 0.0006 in the second and
    // 0.0012 in the third.
    mast.fallSpeed -= 0.0006f;
    if (self->pos.y >= mast.floorHeight) return;
    self->pos.y = mast.floorHeight;
    crash(self);
}

}  // namespace

void instSetup_Mast(Instance* self) {
    self->code = mastCode;
    // Measured once, under the starting point. That stays valid because the fall changes nothing
    // but the height.
    record<Mast>(self).floorHeight = get_hi(self->pos) + 0.06f;
    self->flags |= kFlagVisibilityTested;
    lightMeOff(self);
}

void mastCode(Instance* self) {
    auto& mast = record<Mast>(self);
    if (dorrelPuzzles.shipStage != kShipKegs) {
        for (Instance* sail : listedObjects()) {
            if (mast.strength <= 0 && sail->code == cheapFlappingFlagCode) releaseSail(sail);
        }
        mast.strength = 0;
    }
    if (self->visible && self->camDist < 4.0f) takeHit(self, mast);
    if (mast.strength <= 0) fall(self, mast);
    positionObject(self);
}
