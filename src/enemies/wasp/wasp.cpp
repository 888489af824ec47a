/*
 * Runs a wasp by calling the state in waspRoutine once a frame. In flight a state tests for a hit,
 * chooses what comes next, and lets hover move the body and wings. A hit goes through killWasp to
 * one frame of bursting, after which retireWasp parks the wasp in waspState_waitToRespawn. There
 * it is deleted if it has no pipe, and otherwise kept for the next release.
 */
#include "enemies/wasp/wasp.h"

#include "enemies/wasp/flight.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/sound_controllers.h"

namespace {

constexpr WaspRoutines kRoutines{waspState_idle, waspState_turnTo, waspState_aiming, waspState_setZipTo};

constexpr float kBuzzRange = 0.5f;  // from the hero
constexpr float kDozeRange = 9.0f;  // from the camera
constexpr float kStrayRange = 10.0f;
constexpr float kPuffSize = 0.04f;

void setUp(Instance* self) {
    self->code = wasp_callbackCode;
    self->destroyCode = wasp_destroyCode;
    auto& wasp = record<Wasp>(self);
    startBobbing(wasp);
    wasp.waspRoutine = waspState_idle;
    wasp.wingsSlot = createWaspWing(self, "wasp_wings");
    // The wings stay parked until hover first sets them on the body.
    parkWaspPart(wasp.wingsSlot);
    self->flags |= kFlagHomingTarget;
}

void buzz(Instance* self) {
    if (objRange(self, dorrelInst) >= kBuzzRange) {
        stopChannel(self->sound3d);
    } else if (self->sound3d == kNoChannel) {
        self->sound3d = create3dSound(sounds[kSoundWaspWings], 1.0f, 0.3f);
    } else {
        update3dSound(self->sound3d, self->pos);
    }
}

bool diesOfHit(Instance* self) {
    const int damage = hitByDorrelWeapons(self->pos, self, self->radius);
    // On true the calling state must return: going on could overwrite the ending set here, and
    // hover would bring back the parked wings.
    if (damage != 0) killWasp(self, damage == kDamageIceShot ? waspState_shatter : waspState_explode);
    return damage != 0;
}

void hover(Instance* self) {
    auto& wasp = record<Wasp>(self);
    // The bob goes first, so the wings copy this frame's height.
    bob(self, wasp);
    beatWing(wasp.wingsSlot, self);
    posRotObject(self);
}

}  // namespace

bool scriptExe_setupAs_wasp(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) {
        g_objTOC_loadDffByName("wasp_wings");
        loadWaspShotTexture();
    }
    if (phase == SetupPhase::Setup) setUp(&inst[index]);
    return true;
}

void wasp_callbackCode(Instance* self) {
    // The states use the hero without testing for him.
    if (!dorrelInst) return;
    buzz(self);
    record<Wasp>(self).waspRoutine(self);
}

void wasp_destroyCode(Instance* self) { dropInstance(record<Wasp>(self).wingsSlot); }

void killWasp(Instance* self, InstanceCode end) {
    auto& wasp = record<Wasp>(self);
    // The body is not parked yet, for the burst needs its position; the wings can go now.
    hideWaspBody(self);
    parkWaspPart(wasp.wingsSlot);
    wasp.waspRoutine = end;
}

void waspState_idle(Instance* self) {
    if (diesOfHit(self)) return;
    // At 9.5 it dozes, with no wings and its idle clock standing still. At 10.5 it ends at once: a
    // placed wasp is gone for good, and a pipe's goes back to its pool.
    if (self->camDist > kDozeRange) {
        parkWaspPart(record<Wasp>(self).wingsSlot);
        if (self->camDist > kStrayRange) waspState_explode(self);
        return;
    }
    idleAndDecide(self, kRoutines);
    hover(self);
}

void waspState_turnTo(Instance* self) {
    if (diesOfHit(self)) return;
    turnAndDecide(self, kRoutines);
    hover(self);
}

void waspState_aiming(Instance* self) {
    hesitateInScene(record<Wasp>(self), waspState_idle);
    if (diesOfHit(self)) return;
    shootIfNear(self);
    waspState_setZipTo(self);
    hover(self);
}

void waspState_setZipTo(Instance* self) {
    auto& wasp = record<Wasp>(self);
    RwV3d target = drawZipPoint(self);
    if (const Instance* pipe = wasp.ownerPipe) {
        // It makes for the pipe in 40 of 100 draws, and also whenever the hero is 10 or more from
        // the pipe. Goal minus self then carries the drawn point along: with the wasp at 4, the
        // point at 4.5 and the pipe at 10, the target is 10.5.
        const bool homeward = randOneNew() >= 0.6f || distanceSquared(dorrelInst->pos, pipe->pos) >= 100.0f;
        target += (homeward ? pipe : dorrelInst)->pos - self->pos;
    } else {
        target = leanTowardNearHero(self, target);
    }
    startZip(wasp, target, unit(target - self->pos), waspState_zipTo);
}

void waspState_zipTo(Instance* self) {
    const bool goesOn = zipOn(self, record<Wasp>(self));
    if (diesOfHit(self)) return;
    if (!goesOn) endZip(self, waspState_idle);
    hover(self);
}

void waspState_shatter(Instance* self) {
    burstOfPuffs(self->pos, kSpriteGlow, kPuffSize);
    retireWasp(self, waspState_waitToRespawn);
}

void waspState_explode(Instance* self) {
    burstOfPuffs(self->pos, kSpriteFireball, kPuffSize);
    init_SoundFXCount(kBankSounds, self->pos, kSoundBurst, kPositional, 79, 1.0f, 1.0f);
    retireWasp(self, waspState_waitToRespawn);
}

void waspState_waitToRespawn(Instance* self) {
    // A pooled wasp stays in this state, by which its pipe finds it again.
    if (!record<Wasp>(self).ownerPipe) del_inst(self);
}
