/*
 * Runs a fight as a chain of states: each call does a frame's work and leaves the next state in
 * Wasp::waspRoutine. After a hit a state returns at once, since fallApart has already chosen what
 * follows. The limbs then drop under code of their own, while the hidden body bursts in its next
 * frame and waits for them to fade. At last retireWasp parks it.
 */
#include "enemies/wasp/big_wasp_states.h"

#include "enemies/wasp/big_wasp.h"
#include "enemies/wasp/flight.h"
#include "enemies/wasp/wasp.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"

namespace {

constexpr WaspRoutines kRoutines{bwaspState_idle, bwaspState_turnTo, bwaspState_aiming, bwaspState_setZipTo};

struct FallingLimb {
    RwV3d fallVelocity;
    RwV3d fallSpin;
};

void dropLimb(Instance* limb, InstanceCode code) {
    if (!limb) return;
    // Legs have no WaspWing record, so this stops just the wings. bwaspWing_fallFadeCode sets them
    // going again.
    if (auto* flap = findRecord<WaspWing>(limb)) flap->flapDirection = 0.0f;
    record<FallingLimb>(limb) = {randVectorPM() * 0.0005f, randVectorPM() * 5.0f};
    limb->code = code;
}

void fallApart(Instance* self, InstanceCode end) {
    const auto& big = record<BigWasp>(self);
    hideWaspBody(self);
    dropLimb(big.leftWingSlot, bwaspWing_fallFadeCode);
    dropLimb(big.rightWingSlot, bwaspWing_fallFadeCode);
    dropLimb(big.leftLegSlot, bwaspLeg_fallFadeCode);
    dropLimb(big.rightLegSlot, bwaspLeg_fallFadeCode);
    record<Wasp>(self).waspRoutine = end;
}

void burst(Instance* self, int sprite) {
    burstOfPuffs(self->pos, sprite, 0.04f);
    record<Wasp>(self).waspRoutine = bwaspState_waitForLimbsToFade;
}

// True once it has gone.
bool fallAndFade(Instance* limb) {
    auto& fall = record<FallingLimb>(limb);
    // These steps are per frame, not per second. A leg that starts at alpha 255 falls for 255
    // frames, in which this pull alone takes it down by about 0.33.
    fall.fallVelocity.y -= 0.00001f;
    limb->pos += fall.fallVelocity;
    limb->angX += fall.fallSpin.x;
    limb->angY += fall.fallSpin.y;
    limb->angZ += fall.fallSpin.z;
    fall.fallSpin *= 0.98f;
    posRotObject(limb);
    if (--limb->alpha > 0) return false;

    limb->alpha = 0;
    limb->code = nullptr;
    parkWaspPart(limb);
    return true;
}

}  // namespace

void bwaspState_idle(Instance* self) {
    // Unseen at 4 it rests, seen at 4 it acts, and at 7 it rests either way. The hit test comes
    // last, so hits are not looked for while it rests.
    if ((self->camDist > 3.5f && !self->visible) || self->camDist > 6.0f || bwasp_checkForDeath(self)) return;
    idleAndDecide(self, kRoutines);
    bwasp_callbackCode(self);
}

void bwaspState_turnTo(Instance* self) {
    if (bwasp_checkForDeath(self)) return;
    turnAndDecide(self, kRoutines);
    bwasp_callbackCode(self);
}

void bwaspState_aiming(Instance* self) {
    hesitateInScene(record<Wasp>(self), bwaspState_idle);
    if (bwasp_checkForDeath(self)) return;
    shootIfNear(self);
    bwaspState_setZipTo(self);
    bwasp_callbackCode(self);
}

void bwaspState_setZipTo(Instance* self) {
    auto& wasp = record<Wasp>(self);
    RwV3d target = drawZipPoint(self);
    if (const Instance* pipe = wasp.ownerPipe) {
        // Adding goal minus self turns a point near the wasp into one near the goal: the hero if
        // he is within 2 of the pipe, else the pipe.
        target += (objRange(dorrelInst, pipe) >= 2.0f ? pipe : dorrelInst)->pos - self->pos;
    } else {
        target = leanTowardNearHero(self, target);
    }
    startZip(wasp, target, unit(target - self->pos), bwaspState_zipTo);
}

void bwaspState_zipTo(Instance* self) {
    const bool goesOn = zipOn(self, record<Wasp>(self));
    if (bwasp_checkForDeath(self)) return;
    if (!goesOn) endZip(self, bwaspState_idle);
    bwasp_callbackCode(self);
}

bool bwasp_checkForDeath(Instance* self) {
    const int damage = hitByDorrelWeapons(self->pos, self, self->radius);
    // Any damage is the end; the amount serves just to tell an ice shot from the rest.
    if (damage != 0) (damage == kDamageIceShot ? bwaspState_setShatter : bwaspState_setExplode)(self);
    return damage != 0;
}

void bwaspState_setShatter(Instance* self) { fallApart(self, bwaspState_shatter); }
void bwaspState_setExplode(Instance* self) { fallApart(self, bwaspState_explode); }

void bwaspState_shatter(Instance* self) { burst(self, kSpriteGlow); }
void bwaspState_explode(Instance* self) { burst(self, kSpriteFireball); }

void bwaspState_waitForLimbsToFade(Instance* self) {
    for (const Instance* limb : record<BigWasp>(self).limbs()) {
        // A limb that could not be made counts as faded.
        if (limb && limb->alpha != 0) return;
    }
    retireWasp(self, bwaspState_waitToRespawn);
}

void bwaspState_waitToRespawn(Instance* self) { waspState_waitToRespawn(self); }

void bwaspLeg_fallFadeCode(Instance* leg) { fallAndFade(leg); }

void bwaspWing_fallFadeCode(Instance* wing) {
    if (!fallAndFade(wing)) return;
    auto& flap = record<WaspWing>(wing);
    // With the direction left at 0, swingFlap would never move the wing again.
    flap.flapAngle = 0.0f;
    flap.flapDirection = 1.0f;
}
