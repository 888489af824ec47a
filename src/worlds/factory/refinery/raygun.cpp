/*
 * Runs turrets that follow the hero, fire blasts at him and hold up the shield of their colour.
 * Each reports to its shield, waits out rayWait, and from then on aims, fires and takes hits while
 * the camera is near. The barrel is an instance of its own, which the body carries along and
 * turns. When the hit points are gone, the body and barrel are removed and the shield's count of
 * guards falls by one.
 */
#include "worlds/factory/refinery/raygun.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/explosion_debris.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/factory/refinery/key_shield.h"
#include "worlds/factory/refinery/raygun_blast.h"

namespace {

constexpr float kActiveRange = 5.5f;  // from the camera
constexpr RwV3d kBarrelMount{0.0f, 0.07f, -0.01f};
constexpr float kMuzzleHeight = 0.13f;
constexpr float kMuzzleLength = 0.2f;
constexpr float kAimJitter = 0.2f;
// 15 degrees.
constexpr float kFiringCone = 0.2617993950843811f;  // radians
constexpr float kTurnRate = 0.03f;
constexpr float kTargetLift = 0.1f;

struct Livery {
    std::string_view barrel;
    RwRGBA blast;
};

// By KeyColour.
constexpr Livery kLiveries[] = {
    {"blue_raygun_barrel", {0, 0, 255, 255}},     {"green_raygun_barrel", {0, 255, 0, 255}},
    {"orange_raygun_barrel", {255, 150, 0, 255}}, {"red_raygun_barrel", {255, 0, 0, 255}},
    {"yellow_raygun_barrel", {255, 255, 0, 255}},
};

const Livery& liveryOf(KeyColour colour) { return kLiveries[static_cast<int>(colour)]; }

// Between 60 and 180 frames.
int randomCooldown() { return toInt(120.0f * randOneNew() + 60.0f); }

void mountBarrel(const Instance* self, Instance* barrel) {
    // The mount is given in the body's space. The barrel's position and its frame are set
    // together, as both are read afterwards.
    barrel->pos = barrel->frame->matrix.pos = transformPoint(kBarrelMount, self->frame->matrix);
}

// Counts the raygun among its shield's guards. Once rayShield is set, raygunCode() doesn't call
// this again, so it is counted once. Without a shield the search is repeated in the next frame.
bool reportToShield(Raygun& gun) {
    for (Instance* other : listedObjects()) {
        if (other->code != keyShieldCode) continue;
        if (record<KeyShield>(other).shieldColour == gun.rayColour) gun.rayShield = other;
    }
    if (gun.rayShield) ++record<KeyShield>(gun.rayShield).shieldGuards;
    return gun.rayShield;
}

// Near the hero, and ahead of him by an eighth of the full lead for every key delivered.
RwV3d chooseAim(const RwV3d& muzzle) {
    const RwV3d jitter = RwV3dCreateRandPointInSph(kAimJitter);
    const RwV3d toTarget = dorrelInst->pos + jitter - muzzle;
    const float directTime = RwV3dLength(toTarget) / kRaygunBlastSpeed;
    // A second estimate: the flight time to where the hero will be after the first one.
    const float leadTime = RwV3dLength(toTarget + dorrelInst->vel * directTime) / kRaygunBlastSpeed;
    const float skill = 0.5f * static_cast<float>(numRobotKeysCollected) * 0.25f;
    // Leads by the mean of both times, scaled by skill. With times of 20 and 24 and 4 keys, skill
    // is 0.5 and the lead is 11 frames of his velocity.
    return unit(toTarget + dorrelInst->vel * ((directTime + leadTime) / 2.0f * skill));
}

// Moves the barrel 3% of the way to the aim in each frame, then rebuilds its other axes from the
// new direction. The body takes only the horizontal part, so it turns about the y axis while the
// barrel also tilts.
void swivel(RwMatrix& body, RwMatrix& barrel, const RwV3d& aim) {
    barrel.at = unit(barrel.at + (aim - barrel.at) * kTurnRate);
    barrel.right = unit({-barrel.at.z, 0.0f, barrel.at.x});
    barrel.up = unit(cross(barrel.right, barrel.at));
    body.at = unit(horizontal(barrel.at));
    body.up = kAxisY;
    body.right = unit(horizontal(barrel.right));
}

void aimAndFire(Instance* self, Raygun& gun, Instance* barrel) {
    mountBarrel(self, barrel);
    RwMatrix& tube = barrel->frame->matrix;
    const RwV3d muzzle = barrel->pos + tube.up * kMuzzleHeight;
    --gun.rayCooldown;
    const RwV3d aim = chooseAim(muzzle);

    // The cooldown goes on below 0 until the barrel has come round, so a raygun that is late in
    // aiming fires as soon as it lines up. The blast follows the aim, not the barrel, and may
    // leave up to 15 degrees off it.
    if (gun.rayCooldown < 0 && dot(aim, tube.at) > std::cos(kFiringCone)) {
        gun.rayCooldown = randomCooldown();
        const RwRGBA colour = liveryOf(gun.rayColour).blast;
        createRaygunFlash(muzzle + tube.at * kMuzzleLength, colour);
        fireRaygunBlast(muzzle, aim, colour);
        init_SoundFXCount(kBankSounds, self->pos, kSoundLaserShot, kPositional, 71, 3.0f, 5.0f);
    }
    swivel(self->frame->matrix, tube, aim);
}

int damageTaken(Instance* self, Instance* barrel, const RwV3d& centre) {
    // The body is asked first, and the barrel only if the body took nothing, so one frame's damage
    // comes from one of them.
    if (const int damage = hitByDorrelWeapons(centre, self, self->radius)) return damage;
    const int damage = barrel ? hitByDorrelWeapons(barrel->pos, barrel, barrel->radius) : 0;
    // Copied to the body, where takeHits() looks for the place of the hit.
    if (damage != 0) self->hitLink = barrel->hitLink;
    return damage;
}

void blowUp(Instance* self, Raygun& gun) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundCannonExplosion, kPositional, 118, 3.0f, 5.0f);
    // The debris is made from the types of both parts, so this comes before they are removed.
    createExplosion(self->pos, {self->tocIndex, gun.rayBarrel ? gun.rayBarrel->tocIndex : kNoType});
    colour_object(self, 255, 255, 255);
    if (gun.rayBarrel) colour_object(gun.rayBarrel, 255, 255, 255);
    dropInstance(gun.rayBarrel);
    del_inst(self);
    // Undoes the count made in reportToShield(). When the last guard goes, the shield lets its key
    // out.
    if (gun.rayShield) --record<KeyShield>(gun.rayShield).shieldGuards;
}

void takeHits(Instance* self, Raygun& gun, const RwV3d& centre) {
    const int damage = damageTaken(self, gun.rayBarrel, centre);
    if (damage == 0) return;
    gun.rayHitPoints -= damage;
    createExplosionCloud(self->hitLink ? self->hitLink->pos : centre, 8, 0.03f);
    init_SoundFXCount(kBankSounds, self->pos, kSoundBurst, kPositional, 79, 3.0f, 5.0f);
    if (gun.rayHitPoints <= 0) blowUp(self, gun);
}

}  // namespace

void dffSetup_raygun(KeyColour colour) { g_objTOC_loadDffByName(liveryOf(colour).barrel); }

void initRaygun(int slot, KeyColour colour) {
    Instance* self = &inst[slot];
    if (isQuestDone(kQuestRobotKeys)) {
        self->code = del_inst;
        return;
    }
    self->code = raygunCode;
    self->destroyCode = nullptr;
    self->flags |= kFlagHomingTarget;
    lightMeOff(self);

    // The raygun also works without a barrel: it can be hit and destroyed, but it doesn't aim or
    // fire.
    Instance* barrel = makeFramedInstance(liveryOf(colour).barrel);
    if (barrel) {
        lightMeOff(barrel);
        mountBarrel(self, barrel);
    }
    record<Raygun>(self) = {
        .rayHome = self->pos, .rayColour = colour, .rayBarrel = barrel, .rayCooldown = randomCooldown()};
}

void raygunCode(Instance* self) {
    auto& gun = record<Raygun>(self);
    // Comes before the wait, because the shield looks at its guards from its second step on, long
    // before the raygun wakes.
    if (!gun.rayShield.wasSet() && !reportToShield(gun)) return;
    if (gun.rayWait >= 0) {
        --gun.rayWait;
        return;
    }
    // While one of these holds, the raygun neither fires nor takes hits, and its position stays
    // lifted.
    if (!dorrelInst || self->camDist > kActiveRange || CHAR_FLAG || cinematic >= 0.0f) return;

    // Hits are tested round the lifted position, which shots have been homing on, while the barrel
    // is mounted with the raygun back at home. Without the return to rayHome it would climb by 0.1
    // in every frame.
    const RwV3d lifted = self->pos;
    self->pos = gun.rayHome;
    if (gun.rayBarrel) aimAndFire(self, gun, gun.rayBarrel);
    takeHits(self, gun, lifted);
    self->pos.y += kTargetLift;
}
