/*
 * Runs a catapult through a cycle of lowering its arm, loading a stone, aiming and firing, with
 * one flag in its record for each stage. The arm and the stone are instances of their own, which
 * the catapult moves until the stone is launched. On each frame the cycle runs first, then hits
 * are taken, and the parts are placed last, because the launch needs the positions left by the
 * frame before. All catapults share catapultLinkTimer, which must fall below zero before one may
 * fire.
 */
#include "worlds/medieval/catapult.h"

#include <cmath>

#include "frame/level_request.h"
#include "frame/maths.h"
#include "frontend/screen_flags.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/explosion_debris.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "platform/engine/matrix.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/motion.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/generic/rider.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/banks/sound_ids.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/catapult_stone.h"

namespace {

constexpr RwRGBA kWhite{255, 255, 255, 0};
constexpr float kRestAngle = 15.0f;
constexpr float kReleaseAngle = 50.0f;
// This is 40 degrees.
constexpr float kSteepestShot = 0.6981317f;  // radians
constexpr float kReloadCounts = 600.0f;
constexpr int kFreezeFrames = 180;
constexpr RwV3d kArmPivot{0.0f, 0.0223f, 0.0753f};
constexpr RwV3d kCup{0.0f, 0.0f, -0.17f};

// On the castle level, nothing is thrown at the spot where the hero arrives.
constexpr RwV3d kCastleSanctuary{0.0063f, 0.5073f, 12.16f};

void drawAs(Instance* part, RenderMode mode) {
    setAtomicFlags(part, 0);
    part->renderMode = mode;
    part->alpha = 255;
    part->tint = kWhite;
}

void drawBothAs(Instance* self, const Catapult& catapult, RenderMode mode) {
    drawAs(self, mode);
    drawAs(catapult.arm, mode);
}

void tintBoth(Instance* self, const Catapult& catapult, int red) {
    self->tint = catapult.arm->tint = {toByte(red), 255, 255, 0};
}

// The arm is looked for on every frame until one is found. Until then catapultCode goes no
// further, so the functions after it may use the arm without a check.
bool findArm(const Instance* self, Catapult& catapult) {
    if (catapult.arm) return true;
    catapult.arm = InstanceRef::fromSlot(getClosestInstanceByName("catapultArm", self->pos));
    if (catapult.arm) drawAs(catapult.arm, RenderMode::Blended);
    return catapult.arm != nullptr;
}

void thaw(Instance* self, Catapult& catapult) {
    if (catapult.freeze <= 0) return tintBoth(self, catapult, 255);
    --catapult.freeze;
    // Red climbs from 8 to 255 as the freeze runs out, which takes the parts from cyan back to
    // white. With 90 frames left it is about 131.
    tintBoth(self, catapult, 8 + toInt(247.0f - 247.0f * static_cast<float>(catapult.freeze) / kFreezeFrames));
}

bool mayFire(const Instance* stone) {
    const RwV3d toHero = dorrelInst->pos - stone->pos;
    // Holds fire when the hero is too steeply above the stone. At 5 units across, the limit is
    // about 4.2 units up.
    if (toHero.y > std::tan(kSteepestShot) * RwV3dLength(horizontal(toHero))) return false;
    if (catapultLinkTimer >= 0.0f || cinematic >= 1.0f) return false;
    return level != kCastleLevel || vecRange(dorrelInst->pos, kCastleSanctuary) > 1.0f;
}

void takeAim(Instance* self, Catapult& catapult) {
    catapult.arm->angX = std::fmax(catapult.arm->angX, kRestAngle);
    const float heading = relAng(self, dorrelInst);
    // Turns half a degree a frame until the hero is within one degree. The window is wider than a
    // step, so the catapult does not swing to and fro across the aim.
    if (std::fabs(heading) >= 1.0f) {
        self->angY += heading > 0.0f ? 0.5f : -0.5f;
    } else if (catapult.stone && mayFire(catapult.stone)) {
        catapult.firing = true;
        catapult.armed = false;
        // One catapult alone needs 601 frames to bring this below zero, and two running together
        // need about half as many.
        catapultLinkTimer = kReloadCounts;
    }
}

// The speed grows by 5 each frame. From the rest angle of 15 the arm goes to 20, 30, 45 and then
// 65, which is cut back to 50, so the stone leaves on the fourth frame.
void swingArm(Instance* self, Catapult& catapult) {
    catapult.armSpeed += 5.0f;
    catapult.arm->angX += catapult.armSpeed;
    if (catapult.arm->angX <= kReleaseAngle) return;

    catapult.arm->angX = kReleaseAngle;
    if (Instance* stone = catapult.stone) {
        // Taking the base's movement from the stone's leaves the swing of the cup alone, so a
        // steadily moving carrier does not bend the shot. The positions are those of the last
        // placeParts, which has not yet run in this frame.
        const RwV3d direction = unit((stone->pos - catapult.lastStone) - (self->pos - catapult.lastBase));
        init_SoundFXCount(kBankSounds, self->pos, kSoundCatapult, kPositional, 81, 4.0f, 1.5f);
        launchStone(stone, direction, dorrelInst->pos);
    }
    // The stone now flies by its own code. If the reference were kept, placeParts would pull it
    // back into the cup.
    catapult.stone = {};
    catapult.lowering = true;
    catapult.firing = false;
    catapult.armSpeed = 0.0f;
}

// From 50 down to 15 takes 71 frames, as the arm has to go below the rest angle before it is set
// back to it.
void lowerArm(Catapult& catapult) {
    catapult.arm->angX -= 0.5f;
    if (catapult.arm->angX >= kRestAngle) return;
    catapult.arm->angX = kRestAngle;
    catapult.stoneLoading = true;
    catapult.lowering = false;
}

void loadStone(const Instance* self, Catapult& catapult) {
    Instance* stone = instanceAt(init_inst(self->pos, BALL, InstanceKind::Model, nullptr));
    // stoneLoading stays set when no stone can be made, so the next frame tries again.
    if (!stone) return;
    setAtomicFlags(stone, kAtomicRender);
    stone->angX = catapult.arm->angX;
    stone->angY = catapult.arm->angY;
    stone->radius = 0.05f;
    lightMeOff(stone);
    catapult.stone = stone;
    catapult.armed = true;
    catapult.stoneLoading = false;
}

// The order lets one stage lead into the next within a frame: aiming into the swing, the release
// into lowering, and lowering into loading. A new stone waits for the next frame before it is
// aimed.
void work(Instance* self, Catapult& catapult) {
    if (catapult.armed) takeAim(self, catapult);
    if (catapult.firing) swingArm(self, catapult);
    if (catapult.lowering) lowerArm(catapult);
    if (catapult.stoneLoading) loadStone(self, catapult);
}

void takeHits(Instance* self, Catapult& catapult) {
    const int damage = hitByDorrelWeapons(self->pos, self, self->radius);
    catapult.hitPoints -= damage;
    // An ice shot is known only by its amount of damage, and it costs hit points as well. It
    // restarts the full freeze, while damage of another amount ends the freeze at once.
    if (damage == kDamageIceShot) {
        catapult.freeze = kFreezeFrames;
        tintBoth(self, catapult, 8);
    } else if (damage != 0) {
        catapult.freeze = 0;
        if (self->hitLink) createExplosionCloud(self->hitLink->pos, 8, 0.03f);
    }
}

// The model types are read before the parts are dropped. The catapult itself goes last, since the
// record used here belongs to it.
void blowUp(Instance* self, Catapult& catapult) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundCannonExplosion, kPositional, 118, 3.0f, 5.0f);
    createExplosion(self->pos, {self->tocIndex, catapult.arm->tocIndex, catapult.stone ? BALL : kNoType});
    dropInstance(catapult.stone);
    dropInstance(catapult.arm);
    del_inst(self);
}

void placeParts(Instance* self, Catapult& catapult) {
    Instance* arm = catapult.arm;
    const RwMatrix heading = rotationMatrix(kAxisY, self->angY);
    arm->pos = self->pos + transformVector(kArmPivot, heading);
    arm->angY = self->angY;
    if (Instance* stone = catapult.stone) {
        // Both are noted before the stone moves, so that swingArm can work out its last movement.
        catapult.lastStone = stone->pos;
        catapult.lastBase = self->pos;
        // The cup's offset follows both the arm's pitch and the catapult's heading, while the
        // pivot above follows the heading alone.
        stone->pos = arm->pos + transformVector(kCup, rotationMatrix(kAxisX, arm->angX) * heading);
        stone->angX = arm->angX;
        stone->angY = arm->angY;
        posRotObject(stone);
    }
    posRotObject(arm);
    posRotObject(self);
}

}  // namespace

void initCatapult(Instance* self) {
    g_objTOC_loadDffByIndex(BALL);
    drawAs(self, RenderMode::Blended);
    self->code = catapultCode;
    self->flags |= kFlagHomingTarget;
    record<Catapult>(self) = {};
}

// The arm has no code of its own, because its catapult moves it.
void initCatapultArm(Instance* self) {
    setAtomicFlags(self, kAtomicRender);
    self->tint = kWhite;
    self->code = nullptr;
}

void catapultCode(Instance* self) {
    auto& catapult = record<Catapult>(self);
    // This comes before the search for the arm, so a catapult without one still runs the shared
    // clock down.
    catapultLinkTimer -= 1.0f;
    if (!findArm(self, catapult)) return;

    if (const Instance* carrier = carrierOf(self)) {
        self->pos += carrier->vel;
    } else if ((CHAR_FLAG || self->camDist > 10.0f) && catapult.lowering) {
        // Leaves the arm part way down and skips hits and placing until the condition ends. A
        // carried catapult does not come here.
        return drawBothAs(self, catapult, RenderMode::World);
    } else {
        drawBothAs(self, catapult, RenderMode::Blended);
    }

    thaw(self, catapult);
    // Out of range or frozen, the cycle halts with its flags kept and later goes on from the same
    // stage. Hits are still taken.
    if (self->camDist < 10.5f && catapult.freeze <= 0 && dorrelInst) work(self, catapult);
    takeHits(self, catapult);
    // The test is for below zero, so of 10 hit points a total damage of 10 is survived and 11 is
    // not.
    if (catapult.hitPoints < 0) return blowUp(self, catapult);
    placeParts(self, catapult);
}
