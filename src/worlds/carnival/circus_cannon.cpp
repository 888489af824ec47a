/*
 * Runs the cannon quest with two objects: the base, and a gun part that does nearly all the work.
 * Once enough blocks are placed, the gun fades the hero and the screen out, waits, and then lets
 * him ride: his code is swapped for lvl06_dorrelCode while the stick aims and the buttons fire.
 * When kLvl06BalloonDown is set, finishQuest fades him in, gives his own code back and counts the
 * quest. The CircusCannon record on the base holds the fade, the delay and the saved code, and the
 * gun reaches it through its `cannon` reference.
 */
#include "worlds/carnival/circus_cannon.h"

#include "frame/bindings.h"
#include "fx/bursts/cannon_fire.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/effect_steps.h"
#include "hero/aura.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "hero/weapons.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/screen_fade.h"
#include "world/banks/sound_ids.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/carnival/cannon_bullet.h"
#include "worlds/carnival/mini_games.h"
#include "worlds/carnival/parts.h"

namespace {

constexpr float kGunHeight = 0.31f;
constexpr float kMaxSwing = 30.0f;
constexpr float kLowestPitch = 30.0f;
constexpr float kHighestPitch = -60.0f;
constexpr int kReloadFrames = 90;
constexpr float kRecoil = 0.1f;
constexpr std::uint32_t kFireButtons = 0x6FF;  // every one but START and the d-pad

struct CannonGun {
    InstanceRef cannon;
    int fireCooldown = 0;
    InstanceRef targetBalloon;
    int turnSound = kNoChannel;
};

void moveToListHead(Instance* self) {
    // Walks the links and not the objects, so that the head needs no case of its own. An object
    // that is not in the list is left alone.
    Instance** link = &objectList;
    while (*link && *link != self) link = &(*link)->next;
    if (!*link) return;
    *link = self->next;
    self->next = objectList;
    objectList = self;
}

// A count of 0 hides the hero and his aura, and kCannonFadeFrames shows them in full. The product
// is taken before the division, as integer division first would give 0 for any partial count.
void showHero(int fadeCount) {
    dorrelInst->alpha = 255 * fadeCount / kCannonFadeFrames;
    aura_bri = static_cast<float>(fadeCount) / kCannonFadeFrames;
}

void lvl06_cirCannonGun_checkForCannonFire(Instance* self, CannonGun& gun) {
    // A press during the reload is dropped, not remembered. The frame that brings the count to 0
    // also returns, so the next shot can come 91 updates after the last.
    if (gun.fireCooldown > 0) {
        --gun.fireCooldown;
        return;
    }
    if (!(padEdge & kFireButtons)) return;
    RwMatrix muzzle = self->frame->matrix;
    muzzle.pos = self->pos + muzzle.at * 0.5f + muzzle.up * 0.07f;
    createFastSmokeBlast(muzzle, 20, 0.03f, 0.04f, 0.15f);
    createExplosionCloud(muzzle.pos, 16, 0.04f);
    init_SoundFXCount(kBankSounds, muzzle.pos, kSoundCannonFire, kPositional, 118, 4.0f, 5.0f);
    fireCannonBullet(self, muzzle, gun.targetBalloon);
    gun.fireCooldown = kReloadFrames;
}

// Whether the stick leans that way, and if so by how many degrees a frame.
bool readStick(PadAxis axis, int direction, float& degrees) {
    padCBMessage message;
    if (!gActivePads[0] || !exePadConfig_getAnaAxisMsg(*gActivePads[0], message, axis, direction)) return false;
    // A pressure of 255 is one degree a frame, and 51 is a fifth of one. `degrees` is left
    // untouched when the result is false.
    degrees = static_cast<float>(message.m_iPressure) / 255.0f;
    return true;
}

// False when a limit stops the turn.
bool turnWithin(float& angle, float step, float low, float high) {
    // From 29.5 a step of 1 against a limit of 30 ends at 30 and gives false, so the last part of
    // a turn still moves the gun but counts as stopped.
    const float wanted = angle + step;
    angle = clampTo(wanted, low, high);
    return angle == wanted;
}

bool aim(Instance* self, float baseYaw) {
    const auto swing = [&](float step) {
        return turnWithin(self->angY, step, baseYaw - kMaxSwing, baseYaw + kMaxSwing);
    };
    // A negative pitch points up, so the highest pitch is the lower bound.
    const auto tilt = [&](float step) { return turnWithin(self->angX, step, kHighestPitch, kLowestPitch); };

    bool turning = false;
    float degrees = 0.0f;
    if (readStick(kAxisLeftX, 1, degrees)) turning |= swing(-degrees);
    if (readStick(kAxisLeftX, -1, degrees)) turning |= swing(degrees);
    if (readStick(kAxisLeftY, -1, degrees)) {
        turning |= tilt(degrees);
    } else if (readStick(kAxisLeftY, 1, degrees)) {
        turning |= tilt(-degrees);
    }
    return turning;
}

void lvl06_cirCannonGun_checkForInput(Instance* self, CannonGun& gun, const CircusCannon& cannon) {
    // The sound follows the actual turning, so it stops when the gun is held against a limit as
    // well as when the stick is let go.
    if (!aim(self, cannon.baseYaw)) {
        stopChannel(gun.turnSound);
    } else if (gun.turnSound == kNoChannel) {
        gun.turnSound = create3dSound(sounds[kSoundCannonTurn], 0.2f, 3.0f);
    } else {
        update3dSound(gun.turnSound, gun.cannon->pos);
    }
    // The base turns with the gun in yaw only. Its own update then poses it.
    gun.cannon->angY = self->angY;
    lvl06_cirCannonGun_checkForCannonFire(self, gun);
}

void seatHero(const Instance* self) {
    // These axes were set at the end of the gun's previous update. The hero sits on self->pos,
    // which has no recoil in it, so he does not jerk back with the barrel.
    const RwMatrix& axes = self->frame->matrix;
    setAngles(dorrelInst, anglesOf(self));
    dorMat = {axes.right, axes.up, axes.at, dorMat.pos};
    dorrelInst->pos = self->pos + axes.up * 0.2f;
}

void ride(Instance* self, CannonGun& gun, CircusCannon& cannon) {
    if (getScreenFade() < kScreenClear - 2) setScreenFade(getScreenFade() + 2);
    g_lvl06_flags |= kLvl06RidingCannon;
    // True on the first frame of the ride, or if something else has since changed his code.
    // Without the test, the riding code itself would be saved as the one to return to.
    if (dorrelInst->code != lvl06_dorrelCode) {
        dorrel_abortComet();
        dorrel_abortSpiritBlastCharge();
        cannon.savedHeroCode = dorrelInst->code;
        dorrelInst->code = lvl06_dorrelCode;
    }
    lvl06_cirCannonGun_checkForInput(self, gun, cannon);
    seatHero(self);
}

void loadHero(Instance* self, const CannonGun& gun, CircusCannon& cannon) {
    // The walk of the list goes on from here, so whatever stood before the gun is updated a second time.
    moveToListHead(gun.cannon);
    // The gun is moved second and so ends up ahead of the base, which from the next frame is posed
    // with the yaw that the gun has just set.
    moveToListHead(self);

    if (cannon.fadeCount > 0) --cannon.fadeCount;
    showHero(cannon.fadeCount);
    // At zero the screen is left alone, so that ride can brighten it again by 2 a frame. The ride
    // delay starts to run in the same call that brings the count to zero.
    if (cannon.fadeCount > 0) setScreenFade(dorrelInst->alpha);
    heroRecord().impulse = heroRecord().localSpeed = {};
    if (cannon.fadeCount == 0 && cannon.rideDelay > 0) --cannon.rideDelay;
}

void lvl06_cirCannonGun_normalStates(Instance* self, CannonGun& gun, CircusCannon& cannon) {
    if (g_lvl06_flags & kLvl06Armed) {
        g_lvl06_curBlocks = cannon.blocksPlaced;
        g_lvl06_maxBlocks = cannon.blocksNeeded;
    }
    // Looks again whenever the reference is empty, so a balloon that appears later is still found.
    if (!gun.targetBalloon) gun.targetBalloon = firstOfType("balloon0");
    if (cannon.blocksPlaced >= cannon.blocksNeeded) loadHero(self, gun, cannon);
    // Comes after loadHero, so the ride begins in the very update in which the delay runs out.
    if (cannon.rideDelay == 0) ride(self, gun, cannon);
}

void placeWithRecoil(Instance* self, const CannonGun& gun) {
    posRotObject(self);
    // Just after a shot the count is 90 and the barrel is 0.1 back; at 45 it is 0.05 back, and at
    // 0 it is home. The shift goes into the frame and not into self->pos, so it cannot add up from
    // frame to frame.
    const float recoil = -kRecoil * static_cast<float>(gun.fireCooldown) / kReloadFrames;
    RwFrameTranslate(self->frame, {0.0f, 0.0f, recoil}, RwCombine::PreConcat);
}

void releaseHero(CircusCannon& cannon) {
    g_lvl06_flags &= ~kLvl06RidingCannon;
    // With no saved code the hero never took the seat, and his code must not be overwritten with
    // null.
    if (!cannon.savedHeroCode) return;
    dorrelInst->code = cannon.savedHeroCode;
    // A pause during the ride has left the ride as the code to resume, and the next box to close would bring it back.
    if (dorrelInst->savedCode == lvl06_dorrelCode) dorrelInst->savedCode = cannon.savedHeroCode;
    cannon.savedHeroCode = nullptr;
}

void finishQuest(Instance* self, CannonGun& gun, CircusCannon& cannon) {
    gun.targetBalloon = {};
    if (cannon.fadeCount < kCannonFadeFrames) showHero(++cannon.fadeCount);
    // Everything below waits for the hero to be fully visible. It runs once, because the gun's
    // code is cleared at the end.
    if (cannon.fadeCount < kCannonFadeFrames) return;

    releaseHero(cannon);
    globalTomAnim_playLabel("mascotwin1_setup");
    ++dorrelPuzzles.carnivalPiecesTotal;
    ++dorrelPuzzles.carnivalQuestsDone;
    dorrelPuzzles.done |= kQuestCannon;
    stopChannel(gun.turnSound);
    self->code = nullptr;
}

}  // namespace

void lvl06_enablePuzzles() { g_lvl06_flags |= kLvl06Armed; }

void lvl06_cirCannon_instSetup(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    g_lvl06_curBlocks = g_lvl06_maxBlocks = 0;
    record<CircusCannon>(self) = {.baseYaw = self->angY};
    self->code = lvl06_cirCannon_code;

    // The gun is a separate object, so it can pitch while the base only turns. If it cannot be
    // made, the base stays as scenery.
    Instance* gun = createPart("circcan2", self->pos + kAxisY * kGunHeight, self->scale, anglesOf(self));
    if (!gun) return;
    gun->code = lvl06_cirCannonGun_code;
    lightMeOff(gun);
    record<CannonGun>(gun).cannon = self;
    posRotObject(gun);
}

// Serves for the first update alone: it stores the middle of the bounding box as the pivot and
// hands over to the routine that poses the base.
void lvl06_cirCannon_code(Instance* self) {
    auto& cannon = record<CircusCannon>(self);
    const RwV3d middle = RwV3dLerp(self->bboxMin, self->bboxMax, 0.5f);
    cannon.pivotX = middle.x;
    cannon.pivotZ = middle.z;
    self->code = lvl06_cirCannon_codeJustUpdate;
}

void lvl06_cirCannon_codeJustUpdate(Instance* self) {
    const float baseYaw = record<CircusCannon>(self).baseYaw;
    self->angY = clampTo(self->angY, baseYaw - kMaxSwing, baseYaw + kMaxSwing);
    posRotObject(self);
}

void lvl06_cirCannonGun_code(Instance* self) {
    auto& gun = record<CannonGun>(self);
    if (!gun.cannon || !dorrelInst) {
        // Without the base or the hero nobody can be riding, so the flag must not stay set.
        g_lvl06_flags &= ~kLvl06RidingCannon;
        return;
    }
    auto& cannon = record<CircusCannon>(gun.cannon);
    if (g_lvl06_flags & kLvl06BalloonDown) return finishQuest(self, gun, cannon);
    lvl06_cirCannonGun_normalStates(self, gun, cannon);
    // Comes after the aiming, so the frame shows this update's angles.
    placeWithRecoil(self, gun);
}
