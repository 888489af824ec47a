/*
 * Runs two kinds of deck gun, a quick light one and a slow heavy one, with the same code and a
 * GunModel of numbers for each. A gun is a mount that stores the state and a barrel object that
 * aims. Each frame work turns the barrel towards the hero, steps the firing cycle and takes off
 * damage; the gun's own code then decides whether it explodes or goes on blocking the hero. All
 * guns share cannonLinkTimer, which spaces out their shots.
 */
#include "worlds/spirit/ship/swivel_gun.h"

#include <cmath>

#include "frontend/quest_progress.h"
#include "fx/bursts/cannon_fire.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/explosion_debris.h"
#include "fx/bursts/shatter.h"
#include "fx/bursts/sprite_debris.h"
#include "fx/shots/enemy_bullet.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/base_object.h"
#include "script/generic/motion.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr RwV3d kMuzzleOffset{0.0f, 0.0f, 0.27f};
constexpr float kReturnSpeed = 0.005f;
constexpr float kCannonAimAngle = 0.261799f;  // 15 degrees, in radians

struct GunModel {
    int hitPoints;
    float maxElevation;  // its sine
    // The cosine of the largest angle off target at which a gun may start to fire. It is 15
    // degrees for both models.
    float aimedCosine;
    // The share of the remaining difference in direction that is covered in a frame, so the turn
    // slows as it closes in.
    float turnRate;
    float linkFrames;
    float windUpFrames;
    float reloadFrames;
    struct {
        int id;
        int frames;
        float fadeOff;
    } sound;
    struct {
        int sprite;
        RwRGBA colour;
        int fuse;
        float spread;
        float speed;
        float size;
        float streak;
    } bullet;
    float largeDebris;
    float smallDebris;
};

constexpr GunModel kMiniGun{
    .hitPoints = 2,
    .maxElevation = 1.0f,
    .aimedCosine = 0.96592f,
    .turnRate = 0.15f,
    .linkFrames = 1.0f,
    .windUpFrames = 1.0f,
    .reloadFrames = 1.0f,
    .sound = {kSoundDeckGun, 50, 2.0f},
    .bullet = {kSpriteRedFlare, {255, 255, 255, 255}, kNoFuse, 0.01f, 0.035f, 0.032f, 3.0f},
    .largeDebris = 0.07f,
    .smallDebris = 0.05f,
};

// Not constexpr like the other model, because std::cos is not a constant expression in standard
// C++ of this style.
const GunModel kCannon{
    .hitPoints = 20,
    .maxElevation = 0.707f,
    .aimedCosine = std::cos(kCannonAimAngle),
    .turnRate = 0.03f,
    .linkFrames = 400.0f,
    .windUpFrames = 60.0f,
    .reloadFrames = 180.0f,
    .sound = {kSoundCannonFire, 118, 5.0f},
    .bullet = {kSpriteGreyBall, {255, 240, 200, 255}, 27, 0.0f, 0.075f / 1.3f, 0.06f, 6.0f},
    .largeDebris = 0.15f,
    .smallDebris = 0.15f,
};

using Phase = SwivelGun::Phase;

Instance* setUp(Instance* mount, int barrelType, const GunModel& model, InstanceCode code) {
    // Both early returns come before the code is installed, so a mount without a frame or barrel
    // never acts as a gun.
    if (!mount->frame) return nullptr;
    Instance* barrel = instanceAt(init_inst(mount->pos, barrelType, InstanceKind::Model, nullptr));
    if (!barrel) return nullptr;

    barrel->angY = mount->angY;
    barrel->flags |= kFlagHomingTarget;
    posRotObject(barrel);

    auto& gun = record<SwivelGun>(mount);
    // Recoil and shake are measured from this point each frame, so the position must be final when
    // setUp is called.
    gun.homePosition = mount->pos;
    gun.barrelIndex = barrel;
    gun.hitPoints = model.hitPoints;
    mount->code = code;
    mount->flags |= kFlagHomingTarget;
    return barrel;
}

RwV3d wantedAim(const Instance* barrel, const GunModel& model) {
    const RwV3d toHero = unit(dorrelInst->pos - barrel->pos);
    // The barrel does not dip: for a hero below it, it keeps level and takes his heading alone.
    if (toHero.y < 0.0f) return unit(horizontal(toHero));
    if (toHero.y <= model.maxElevation) return toHero;
    // Level and upward parts are equal here, which means 45 degrees, and 0.707 brings the length
    // back to 1. Another limit below 1 would need a different formula. The light gun's limit of 1
    // is the largest sine there is, so it can aim straight up.
    return (unit(horizontal(toHero)) + kAxisY) * model.maxElevation;
}

// The barrel's up axis ends up pointing down, so its model is drawn mirrored.
void turnToward(Instance* mount, Instance* barrel, const RwV3d& aim, float rate) {
    RwMatrix& tube = barrel->frame->matrix;
    const RwV3d at = unit(tube.at + (aim - tube.at) * rate);
    // World up crossed with the barrel's direction. It has no height, so the barrel never rolls
    // sideways.
    const RwV3d right = unit({at.z, 0.0f, -at.x});
    if (right == RwV3d{}) return;  // straight up: no heading to take

    tube.at = at;
    tube.right = right;
    tube.up = unit(cross(right, at));

    RwMatrix& base = mount->frame->matrix;
    // The base takes the heading but not the elevation, so it stays upright while the barrel
    // tilts.
    base.at = unit(horizontal(at));
    base.up = kAxisY;
    base.right = right;
}

void track(Instance* mount, SwivelGun& gun, const GunModel& model) {
    Instance* barrel = gun.barrelIndex;
    const RwV3d aim = wantedAim(barrel, model);
    // Judged by where the barrel points before this frame's turn.
    const bool aimed = dot(aim, barrel->frame->matrix.at) > model.aimedCosine;
    if (aimed && gun.phase == Phase::Ready && cannonLinkTimer < 0.0f) {
        // Claims the shared timer, so that no other gun starts until it has run out again. The
        // heavy gun claims 400 and the light one just 1.
        cannonLinkTimer = model.linkFrames;
        gun.motion.windUpTimer = model.windUpFrames;
        gun.phase = Phase::WindingUp;
    }
    turnToward(mount, barrel, aim, model.turnRate);
}

void fire(const Instance* mount, SwivelGun& gun, const GunModel& model) {
    RwMatrix muzzle = muzzleMatrix(gun.barrelIndex, kMuzzleOffset);
    init_SoundFXCount(kBankSounds, mount->pos, model.sound.id, kPositional, model.sound.frames, 4.0f,
                      model.sound.fadeOff);
    createCannonFire(muzzle, 0.02f, 0.015f);
    gun.motion.startRecoil(0.05f);
    gun.phase = Phase::Recoiling;

    const auto& bullet = model.bullet;
    createBlurBullet(bullet.sprite, bullet.colour, muzzle.pos, muzzle.at, 15, bullet.fuse, bullet.spread, bullet.speed,
                     bullet.size, bullet.streak);
}

// A phase that ends hands the rest of its frame to the next.
void runCycle(const Instance* mount, SwivelGun& gun, const GunModel& model) {
    if (gun.phase == Phase::WindingUp && gun.motion.windUp()) fire(mount, gun, model);
    if (gun.phase == Phase::Recoiling && gun.motion.recoil()) gun.phase = Phase::Returning;
    if (gun.phase == Phase::Returning) {
        gun.motion.recoilOffset -= kReturnSpeed;
        if (gun.motion.recoilOffset < 0.0f) {
            gun.motion.recoilOffset = 0.0f;
            // Reloading starts within the same frame. The light gun's 1 drops to 0 at once and to
            // -1 in the next frame, when the gun is ready; the heavy gun's 180 takes 181 frames
            // counted the same way.
            gun.reloadTimer = model.reloadFrames;
            gun.phase = Phase::Reloading;
        }
    }
    if (gun.phase == Phase::Reloading) {
        gun.reloadTimer -= 1.0f;
        if (gun.reloadTimer < 0.0f) gun.phase = Phase::Ready;
    }
}

// One frame up to the damage that it takes.
void work(Instance* mount, SwivelGun& gun, const GunModel& model) {
    // Each working gun takes off 1, so the more guns are in action, the sooner the next may fire.
    cannonLinkTimer -= 1.0f;
    RwMatrix& tube = gun.barrelIndex->frame->matrix;
    // Put back before tracking and firing, so that the muzzle is not taken from a barrel still
    // shifted by the last frame's recoil and shake.
    tube.pos = gun.homePosition;
    track(mount, gun, model);
    runCycle(mount, gun, model);
    // Worked out after the cycle, so a recoil that has just begun already shows, and from the home
    // position, so that offsets do not add up.
    tube.pos = gun.homePosition - tube.at * gun.motion.recoilOffset + gun.motion.shake;

    if (const int damage = hitByDorrelWeapons(mount->pos, mount, mount->radius)) {
        gun.hitPoints -= damage;
        // Relies on the mount's hitLink being set whenever damage is reported.
        explodeParticle(mount->hitLink->pos, 20, sprites[kSpriteSplash], 30, 0.1f, 0.05f, 0.01f);
    }
}

void dismantle(Instance* mount, SwivelGun& gun) {
    del_inst(mount);
    dropInstance(gun.barrelIndex);
}

void explode(Instance* mount, SwivelGun& gun, const GunModel& model) {
    createExplosionCloud(mount->pos, 9, 0.03f);
    createSpriteDebris(mount->pos, sprites[kSpriteWoodChunk1], 2, 5, true, model.largeDebris, 0.02f, 10.0f);
    createSpriteDebris(mount->pos, sprites[kSpriteWoodChunk2], 2, 5, true, model.smallDebris, 0.02f, 10.0f);
    init_SoundFXCount(kBankSounds, mount->pos, kSoundCannonExplosion, kPositional, 117, 2.0f, 3.0f);
    dismantle(mount, gun);
}

void blockHero(Instance* mount, const SwivelGun& gun) {
    objB_gam_checkPlayerCollision(mount);
    objB_gam_checkPlayerCollision(gun.barrelIndex);
}

}  // namespace

void script_setupMiniGun(int slot, int barrelType) { setUp(&inst[slot], barrelType, kMiniGun, miniGunCode); }

void script_setupAutoCannon(int slot, int barrelType) {
    Instance* mount = &inst[slot];
    mount->flags |= kFlagVisibilityTested;
    // Has to come before setUp, which copies the mount's position to the barrel and to
    // homePosition.
    floorCode(mount);
    if (Instance* barrel = setUp(mount, barrelType, kCannon, autoCannonCode)) {
        atomicSetEnvMap(barrel->atomic, sprites[kSpriteSpecular], 1.0f);
    }
}

void miniGunCode(Instance* self) {
    auto& gun = record<SwivelGun>(self);
    const bool holdIsOpen = dorrelPuzzles.shipStage != kShipKegs;
    // An open hold lifts the range limit, so that distant guns are destroyed too.
    if (!gun.barrelIndex || (!holdIsOpen && self->camDist > 4.5f)) return;

    work(self, gun, kMiniGun);
    // Set after work, so it overrides whatever health was left and the gun explodes in this same
    // frame.
    if (holdIsOpen) gun.hitPoints = -1;
    if (gun.hitPoints <= 0) return explode(self, gun, kMiniGun);
    blockHero(self, gun);
}

void autoCannonCode(Instance* self) {
    auto& gun = record<SwivelGun>(self);
    const bool holdIsOpen = dorrelPuzzles.shipStage != kShipKegs;
    // Out of sight the gun is removed without effects; one that is on screen goes on to explode
    // below.
    if (holdIsOpen && !self->visible) return dismantle(self, gun);
    if (!gun.barrelIndex || (!holdIsOpen && self->camDist > 7.0f)) return;
    if (holdIsOpen) gun.hitPoints = 0;

    work(self, gun, kCannon);
    if (gun.hitPoints <= 0) {
        // The extra debris is for a gun that was shot down, not for one that goes because the
        // stage changed. It must come before explode, which drops the barrel whose tocIndex is
        // read here.
        if (!holdIsOpen) createExplosion(self->pos, {gun.barrelIndex->tocIndex});
        return explode(self, gun, kCannon);
    }
    blockHero(self, gun);
    gun.barrelIndex->scale = uniform(1.0f);
}
