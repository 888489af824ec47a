/*
 * Runs a pirate who patrols near his post, shoots at the hero and returns some time after being
 * killed. Death by the hero's weapons doesn't delete him: takeDamage parks him far away and sets
 * respawnCount, and gunPirateCode then only counts until respawn puts him back. While alive he
 * acts, is kept to the ground, takes damage and is placed, in that order. He is removed for good
 * when the ship's stage leaves kShipKegs, after a hard fall, or when his post has lost its floor.
 */
#include "enemies/gun_pirate.h"

#include <cmath>

#include "enemies/common/bone_tilt.h"
#include "enemies/common/contact.h"
#include "enemies/common/freeze.h"
#include "enemies/common/ground.h"
#include "enemies/common/patrol.h"
#include "enemies/common/perception.h"
#include "enemies/common/walker.h"
#include "enemies/ghost_pirate.h"
#include "frontend/quest_progress.h"
#include "fx/draw/sprite_lod.h"
#include "fx/shots/enemy_bullet.h"
#include "hero/hero.h"
#include "script/generic/bone_space.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "world/animation.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"
#include "world/heights.h"
#include "world/sound_controllers.h"
#include "world/sound_cues.h"

namespace {

constexpr int kHitPoints = 8;
constexpr int kRespawnDelay = 3000;
// Must be a whole number: the cooldown drops by 1 a frame and checkForShot waits for exactly 0,
// which a value such as 120.5 would step over.
constexpr float kReloadFrames = 120.0f;
constexpr float kWalkSpeed = 0.005f;
constexpr float kStepLength = 0.0043f;
constexpr float kAttackRange = 3.0f;
constexpr float kActiveRange = 5.0f;
constexpr float kSpawnProbe = 0.3f;
constexpr RwV3d kLimbo{99.0f, 99.0f, 99.0f};

enum Node { kNodeHips = 1, kNodeGunArm = 23, kNodeMuzzle = 27 };

// He stays away for good if the deck under his post has gone.
void respawn(Instance* self, GunPirate& pirate) {
    const float ground = get_short_hi(pirate.spawnPos, true, kSpawnProbe);
    // With a post at height 2.0, ground at 1.8 is accepted and ground at 1.6 is not. As this can
    // delete him, the caller checks isAlive afterwards.
    if (std::fabs(ground - pirate.spawnPos.y) >= kSpawnProbe) return del_inst(self);
    pirate.hitPoints = kHitPoints;
    self->pos = pirate.spawnPos;
}

void aim(Instance* self) { tilt2Face(self, kNodeGunArm, -kAxisY); }

void checkForShot(Instance* self, const GunPirate& pirate) {
    if (pirate.shotCooldown == 0.0f && mayAttackHero(self, kAttackRange)) {
        startAttack(self, kPirateClipGun);
        // Tilts the arm in the same frame as the clip starts; shoot repeats it on each later frame
        // of the attack.
        aim(self);
    } else if (self->flags & kWalkerFlagChasing) {
        // Reached while reloading too, so a chasing pirate heads back between shots.
        returnToRoamPoint(self);
    }
}

void fire(Instance* self, Walker& walker) {
    RwV3d muzzle = bonePoint(self, walker.boneFrameA);
    init_SoundFXCount(kBankSounds, self->pos, kSoundPistol, kPositional, 59, 3.0f, 1.0f);
    createBlurBullet(kSpriteTwinkle, {255, 128, 0, 255}, muzzle, dorrelInst->pos - muzzle, 4, kNoFuse, 0.06f, 0.045f,
                     0.11f, 1.0f);
    // Keeps shoot from finding the timer run down again during this clip, which limits an attack
    // to one bullet.
    walker.timer = kLongTimer;
}

void shoot(Instance* self, GunPirate& pirate, Walker& walker) {
    aim(self);
    // Tested before the timer, so the end of the clip wins over a shot still due. The reload
    // starts here, and its 120 frames are therefore counted from the end of the clip, not from the
    // bullet.
    if (animFinished(self)) {
        startIdling(self);
        pirate.shotCooldown = kReloadFrames;
    } else if (walker.timer <= 0.0f) {
        fire(self, walker);
    }
    self->animSpeed = 1.0f;
}

void act(Instance* self, GunPirate& pirate) {
    auto& walker = record<Walker>(self);
    const RwV3d before = self->pos;
    if (self->visible) updateBones(self);
    lowerTimer(self, walker);
    if (pirate.shotCooldown > 0.0f) pirate.shotCooldown -= 1.0f;
    turn2Face(self, 20.0f);

    switch (walker.state) {
    case WalkerState::Attacking: shoot(self, pirate, walker); break;
    case WalkerState::Idle:
        takePathStep(self);
        checkForShot(self, pirate);
        alternateIdleClips(self);
        self->animSpeed = 1.0f;
        break;
    case WalkerState::Walking:
        checkForShot(self, pirate);
        matchClipToStride(self, before, kStepLength);
        break;
    default: break;
    }
}

void keepToDeck(Instance* self) {
    // Read before fastwalkCode, which can bring the vertical speed to 0 on landing. Falling is
    // negative, so a landing is hard when this lies below kHardLandingSpeed; he then breaks apart
    // and does not respawn.
    const float fallSpeed = self->motion.velocity.y;
    fastwalkCode(self);
    if (self->motion.velocity.y != 0.0f || fallSpeed >= kHardLandingSpeed) return;
    scatterPirateBones(self->pos);
    del_inst(self);
}

// False when he has died.
bool takeDamage(Instance* self, GunPirate& pirate) {
    const int damage = hitByDorrelWeapons(self->pos, self, 0.1f);
    // Without a hit the damage is 0 and the points stay as they are. The 8 points come back in
    // respawn, not here.
    pirate.hitPoints -= damage;
    if (damage == kDamageIceShot) freezeEnemy(self);
    if (pirate.hitPoints >= 1) return true;

    init_SoundFXCount(kBankVoices, self->pos, kVoiceSkeletonDie, kPositional, 42, 2.0f, 2.0f);
    scatterPirateBones(self->pos);
    pirate.respawnCount = kRespawnDelay;
    // Last, because the sound and the bones above still need the place where he died.
    self->pos = kLimbo;
    return false;
}

}  // namespace

void instSetup_gunPirate(Instance* self) {
    auto& walker = setUpWalker(self, {0.96f, 0.0f, 4.0f, kLongTimer, 1.0f, kLongTimer, 0.7f});
    walker.targetSpeed = kWalkSpeed;
    walker.boneFrameA = attachFrameToBone(self, kNodeMuzzle);
    walker.boneFrameB = attachFrameToBone(self, kNodeHips);
    // Keeps the place where the level put him; each respawn returns him there and tests the ground
    // under it.
    record<GunPirate>(self) = {.spawnPos = self->pos, .hitPoints = kHitPoints};

    self->code = gunPirateCode;
    self->destroyCode = del_gun_pirate;
    self->flags |= kFlagHomingTarget;
    self->soundSet = kCuesGunPirate;
    record<SoundCues>(self).nextFoot = Foot::Right;
    initShadowOnFloor(self);
    initSpriteLod(self, sprites[kSpritePirateFar], -0.023f, 1.5f * self->radius, 4.0f);
}

void gunPirateCode(Instance* self) {
    auto& pirate = record<GunPirate>(self);
    if (pirate.respawnCount > 0) {
        // A count of 3000 skips 2999 frames; on the next he respawns and goes straight on with a
        // normal frame.
        if (--pirate.respawnCount > 0) return;
        respawn(self, pirate);
        if (!isAlive(self)) return;
    }
    if (dorrelPuzzles.shipStage != kShipKegs) {
        self->hitTimer = 0;
        return del_inst(self);
    }
    // Beyond this distance from the camera he stands still and can't be hurt, but the respawn
    // count above keeps running.
    if (self->camDist > kActiveRange) return;

    if (self->visible) hurtHeroOnTouch(self, 0.09f);
    if (isFrozen(self)) {
        // The result is not needed: unlike the swordsman he doesn't stagger, and takes up the
        // state that he was frozen in.
        thawStep(self);
    } else {
        act(self, pirate);
        keepToDeck(self);
    }
    // keepToDeck may have deleted him, so that is checked first. Weapons are tested only while he
    // is visible.
    if (!isAlive(self) || !self->visible || !takeDamage(self, pirate)) return;

    if (self->camDist <= 1.0f) pushOutOfBody(dorrelInst->pos, self, 0.08f);
    posRotObject(self);
}
