/*
 * Throws a ball from the giant along an arc meant to meet the moving hero, then flies it until it
 * hits him, strikes scenery, is shot, outlives its time or leaves the world. The launch works out
 * a velocity and stores it in the HomingBlast record, which the per-frame code then bends and adds
 * to the position. Freezing suspends flight, hits and ageing, while the sound goes on. Whatever
 * ends the blast deletes its instance, so the per-frame code returns at once after it.
 */
#include "enemies/vorlak/homing_blast.h"

#include <algorithm>
#include <cmath>

#include "enemies/vorlak/arena/scenery.h"
#include "enemies/vorlak/blast.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/sprite_blast.h"
#include "fx/effect_steps.h"
#include "fx/trails/contrail.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/banks/sprite_ids.h"
#include "world/level.h"
#include "world/sound_controllers.h"

namespace {

// Added to the velocity once a frame. The launch solves its arc with this value and the flight
// starts from a copy in the record, so the two must agree for the throw to land.
constexpr float kGravity = -0.00026666666963f;
// The upward part, set against the level part of the unit vector to the target. For a target at
// the same height this gives a throw of about 35 degrees.
constexpr float kClimb = 0.707f;
constexpr float kStraightSpeed = 0.03f;
constexpr float kHearingRange = 5.5f;
constexpr float kHomingRange = 7.0f;
constexpr float kHitRange = 0.2f;
constexpr int kFrozenFrames = 180;
constexpr RwRGBA kTrailColour{96, 255, 96, 255};

struct HomingBlast {
    RwV3d velocity;
    float gravity = kGravity;
    // Counted in frames of flight: a frozen blast doesn't age.
    float life = 1200.0f;
    InstanceRef contrailA;
    InstanceRef contrailB;
    int frozenTimer = 0;
};

struct Lob {
    RwV3d velocity;
    float frames;
};

Lob thrownStraight(const RwV3d& offset, const RwV3d& toward) {
    return {toward * kStraightSpeed, RwV3dLength(offset) / kStraightSpeed};
}

// No arc of this climb reaches a target straight below or steeply above: it is then thrown straight. A target just
// under the steepest arc is reached in under a frame, by a throw as fast as that takes.
Lob lobOver(const RwV3d& offset) {
    const RwV3d toward = unit(offset);
    const RwV3d direction = unit({toward.x, kClimb, toward.z});
    const float reach = RwV3dLength(horizontal(offset));
    const float run = RwV3dLength(horizontal(direction));  // at most 1
    // Straight above or below, or so nearly that the run is lost in rounding, reach / run has no value. A reach lost
    // while the run is not is no fault: onto a hero below, the blast then falls from rest.
    if (run == 0.0f) return thrownStraight(offset, toward);
    // The height after t frames is climb * t + gravity * t * t / 2, and climb * t equals
    // direction.y * reach / run whatever t is, which leaves t squared alone. A level target 3 away
    // gives 2 * -2.121 / -0.000267, about 15900, so 126 frames.
    const float framesSquared = 2.0f * (offset.y - direction.y * reach / run) / kGravity;
    // Above the steepest arc the flight time is the root of a negative; on it, no time, and the speed a division by 0.
    if (framesSquared <= 0.0f) return thrownStraight(offset, toward);
    const float frames = std::sqrt(framesSquared);
    // Direction times reach / run covers the whole level distance, and dividing by the frames
    // makes it a step. In the example above that is about 0.024 along and 0.017 up.
    return {direction * (reach / run) / frames, frames};
}

RwV3d aimAtHero(const RwV3d& start) {
    // The first solution only supplies a flight time to where the hero is now. The second aims at
    // where he will be after that time: 126 frames at 0.01 a frame put the target 1.26 ahead. The
    // second arc's own time is not fed back, so the lead is an estimate.
    const float frames = lobOver(dorrelInst->pos - start).frames;
    return lobOver(dorrelInst->pos + dorrelInst->vel * frames - start).velocity;
}

void addContrails(Instance* self, HomingBlast& blast) {
    blast.contrailA = instanceAt(createRisingContrail(self, {}, sprites[kSpriteFireball], RwBlendFunction::One,
                                                      kTrailColour, 6, 60, 0.005f, 0.1f, 1.015f, 0.0f, 9.0f));
    blast.contrailB = instanceAt(createRisingContrail(self, {}, sprites[kSpriteFog], RwBlendFunction::InvSrcAlpha,
                                                      kTrailColour, 18, 60, 0.005f, 0.15f, 1.02f, 0.0f, 24.0f));
}

void rumble(Instance* self) {
    if (self->camDist > kHearingRange) return stopChannel(self->sound3d);
    const SoundSample& sample = sounds[kSoundBoulderLoop];
    if (self->sound3d == kNoChannel) self->sound3d = create3dSound(sample, 1.0f, 4.0f);
    // The pitch falls with distance from the camera: 500 up at 0, unchanged at 1.5, about 1333
    // down at the edge of hearing.
    updateSoundPitch(self->sound3d, self->pos, sample.pitch + toInt(333.333f * (1.5f - self->camDist)));
}

void thaw(Instance* self, HomingBlast& blast) {
    --blast.frozenTimer;
    // Only the first channel moves, from 8 when freshly frozen back to 255 as the timer reaches 0.
    // With 90 frames left it is 132.
    colour_object(self, 8 + (247 - 247 * blast.frozenTimer / kFrozenFrames), 255, 255);
}

bool meetsScenery(const Instance* self, const HomingBlast& blast) {
    // Looks one step ahead plus a margin of 0.04, before the move, so that a fast ball is stopped
    // short of a wall and doesn't pass through it.
    RwV3d ahead = self->pos + unit(blast.velocity) * (0.04f + RwV3dLength(blast.velocity));
    return strikeScenery(self->pos, ahead);
}

void crash(Instance* self) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundPillarBlowUp, kPositional, 126, 3.0f, 3.5f);
    createExplosionCloud(self->pos, 16, 0.08f);
    del_inst(self);
}

void burst(Instance* self, const RwV3d& cloudCentre, int puffs, float size) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundBurst, kPositional, 118, 1.0f, 2.5f);
    createExplosionCloud(cloudCentre, puffs, size);
    // Last, because cloudCentre may refer to this instance's own position.
    del_inst(self);
}

bool heroIsExposed() { return !(dorrelInst->flags & kHeroFlagScaring); }

// Homing only bends its path: the speed stays.
void steer(const Instance* self, HomingBlast& blast) {
    RwV3d toHero = dorrelInst->pos - self->pos;
    const float distance = RwV3dNormalize(toHero);
    if (distance > kHomingRange || !heroIsExposed()) {
        blast.velocity.y += blast.gravity;
        return;
    }
    const float speed = RwV3dLength(blast.velocity);
    // The pull grows as the hero comes nearer, up to five times gravity, a cap reached at about
    // 1.44. At a distance of 3 it is 0.00031, little more than gravity itself. At a distance of 0
    // the division yields 0.
    blast.velocity += toHero * std::min(divideOrZero(0.00275f, square(distance)), -5.0f * blast.gravity);
    blast.velocity.y += blast.gravity;
    blast.velocity = unit(blast.velocity) * speed;
}

void takeHits(Instance* self, HomingBlast& blast) {
    const int damage = hitByDorrelWeapons(self->pos, self, 0.15f);
    if (damage == kDamageIceShot) {
        // While this runs, the per-frame code returns before it looks for hits, so a frozen ball
        // can't be shot until it thaws.
        blast.frozenTimer = kFrozenFrames;
        colour_object(self, 8, 255, 255);
    } else if (damage != 0) {
        return burst(self, self->hitLink ? self->hitLink->pos : self->pos, 8, 0.03f);
    }
    position_object(self);
}

}  // namespace

void fireBigVorlakHomingBlast(Instance* boss, RwFrame* bone) {
    const RwV3d start = muzzleOf(boss, bone) + randVectorPM() * 0.5f;
    createSpriteBlast(start, 255, 10, kDefaultFlash, 0.2f, 1.0f, 0.05f);
    Instance* self = instanceAt(init_inst(start, BALL, InstanceKind::Model, bigVorlakHomingBlastCode));
    init_SoundFXCount(kBankSounds, start, kSoundCannonFire, kPositional, 118, 1.0f, 3.0f);
    // With no instance to fly, the flash and the sound have still been given.
    if (!self) return;

    setAtomicFlags(self, kAtomicRender);
    self->flags |= kFlagHomingTarget;
    auto& blast = record<HomingBlast>(self);
    blast.velocity = aimAtHero(start);
    addContrails(self, blast);
    lightMeOff(self);
}

void bigVorlakHomingBlastCode(Instance* self) {
    auto& blast = record<HomingBlast>(self);
    rumble(self);
    if (blast.frozenTimer > 0) return thaw(self, blast);
    if (meetsScenery(self, blast)) return crash(self);
    steer(self, blast);
    self->pos += blast.velocity;

    const bool hitsHero = heroIsExposed() && distanceSquared(self->pos, dorrelInst->pos) < square(kHitRange);
    // Set before burst deletes the blast.
    if (hitsHero) dorrelInst->hitLink = self;
    if (hitsHero || --blast.life < 0.0f) return burst(self, self->pos, 16, 0.08f);
    if (isOutsideWorld(self->pos)) return del_inst(self);
    takeHits(self, blast);
}
