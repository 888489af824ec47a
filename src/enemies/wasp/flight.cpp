/*
 * Moves a wasp's body and limbs, picks its next state by chance and fires its shot, for callers
 * that pass in their own routines. A start function fills the fields that a state reads, and the
 * state then runs by one call a frame. Idle time, turn decay and the x of the zip direction are
 * one and the same float, and the turn rates share their vector with the zip target. So starting
 * an idle, a turn or a zip overwrites what the state before kept there.
 */
#include "enemies/wasp/flight.h"

#include "enemies/wasp/wasp_pipe.h"
#include "frame/clock.h"
#include "frame/engine_utils.h"
#include "frontend/screen_flags.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "script/generic/appearance.h"
#include "script/generic/heading.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/collision/lines.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/tower/orb_bullet.h"

namespace {

constexpr float kTopBobSpeed = 0.0005f;
constexpr float kWidestFlap = 35.0f;
constexpr float kZipSpeed = 0.05f;
constexpr float kFiringRange = 3.0f;  // from the camera
constexpr float kShotSpeed = 0.03f;

void swingFlap(WaspWing& flap) {
    flap.flapAngle += 40.0f * secondsPassed * flap.flapDirection;
    if (flap.flapAngle >= 0.0f && flap.flapAngle <= kWidestFlap) return;
    // Clamped so that the next step starts inside the range: at 1/60 s, 34.8 goes to 35.47, is set
    // to 35, and comes back to 34.33. Left outside, it could still be out after a shorter frame
    // and turn round twice.
    flap.flapAngle = clampTo(flap.flapAngle, 0.0f, kWidestFlap);
    flap.flapDirection = -flap.flapDirection;
}

void startAiming(Wasp& wasp, const WaspRoutines& routines) {
    wasp.idleClock = 0.0f;
    wasp.waspRoutine = routines.aiming;
}

void startTurning(Wasp& wasp, const WaspRoutines& routines) {
    wasp.aimAfterTurn = 100.0f * randOneNew() < 50.0f;
    // Yaw alone, by up to 15 degrees a frame either way. A rate shrinks before it is applied, so 5
    // turns the wasp by 4 + 3 + 2 + 1 = 10 degrees.
    wasp.turnRates() = {0.0f, 30.0f * randOneNew() - 15.0f, 0.0f};
    wasp.turnDecay() = 1.0f;
    wasp.waspRoutine = routines.turnTo;
}

// Does not cross zero: with a step of 1, -3 becomes -2 and 0.4 becomes exactly 0, which is what
// turnAndDecide waits for.
float towardZero(float rate, float step) { return rate - clampTo(rate, -step, step); }

// Each sprite is half as bright as the one before, and lags it by 20 degrees.
void addShotSprites(Instance* shot) {
    int alpha = toInt(25.0f * randOneNew() + 40.0f);
    int angle = toInt(360.0f * randOneNew());
    const int spin = toInt(10.0f * randOneNew() + 10.0f);
    // The loop ends when addSprite has no more to give. A first alpha of 50 is followed by 25, 12
    // and 6.
    while (Particle* sprite =
               addSprite(shot, shot->pos, 0.15f, sprites[kSpriteWaspShot], withAlpha(kOpaqueWhite, alpha))) {
        sprite->angle = static_cast<float>(angle);
        effectWork<OrbBulletSprite>(*sprite).angleStep = static_cast<float>(spin);
        alpha /= 2;
        angle -= 20;
    }
}

}  // namespace

void loadWaspShotTexture() {
    if (sprites[kSpriteWaspShot]) return;
    _setTexturePath("models/sprites", "sprites");
    sprites[kSpriteWaspShot] = RwTextureRead("waspshot");
}

void startBobbing(Wasp& wasp) {
    wasp.bobSpeed = kTopBobSpeed * randOnePMNew();
    // The push starts against the speed, so the first bob slows down before it turns.
    wasp.bobDirection = wasp.bobSpeed < 0.0f ? 1.0f : -1.0f;
}

Instance* createWaspLimb(const Instance* body, std::string_view type, int alpha, int brightness) {
    Instance* limb = instanceAt(init_inst(body->pos, g_objTOC_findIndexForName(type), InstanceKind::Model, nullptr));
    if (!limb) return nullptr;
    putOnBody(limb, body);
    limb->renderMode = RenderMode::Additive;
    limb->alpha = alpha;
    limb->tint.red = limb->tint.green = limb->tint.blue = toByte(brightness);
    setAtomicFlags(limb, 0);
    return limb;
}

Instance* createWaspWing(const Instance* body, std::string_view type) { return createWaspLimb(body, type, 128, 255); }

void bob(Instance* self, Wasp& wasp) {
    // The push is per second, but the speed is added once per frame. A frame of over a second
    // would push by more than 0.003, six times the top speed.
    if (secondsPassed > 1.0f) return;
    wasp.bobSpeed += 0.003f * secondsPassed * wasp.bobDirection;
    if (wasp.bobSpeed > kTopBobSpeed) wasp.bobDirection = -1.0f;
    if (wasp.bobSpeed < -kTopBobSpeed) wasp.bobDirection = 1.0f;
    self->pos.y += wasp.bobSpeed;
}

void putOnBody(Instance* limb, const Instance* body) {
    limb->pos = body->pos;
    limb->angX = body->angX;
    limb->angY = body->angY;
    limb->angZ = body->angZ;
}

// Up, a blur, down, a blur.
void beatWing(Instance* wing, const Instance* body) {
    if (!wing) return;
    auto& flap = record<WaspWing>(wing);
    putOnBody(wing, body);
    swingFlap(flap);
    // Phases 0 and 2 are the blurs, fainter and up to 35 degrees off at random. Phases 1 and 3 put
    // the wing at the flap angle, on opposite sides.
    if (flap.flapPhase % 2 == 0) {
        wing->alpha = toInt(50.0f + 100.0f * randOneNew());
        wing->angZ += kWidestFlap * randOnePMNew();
    } else {
        wing->alpha = 200;
        wing->angZ += flap.flapPhase == 1 ? flap.flapAngle : -flap.flapAngle;
    }
    flap.flapPhase = (flap.flapPhase + 1) % 4;
    posRotObject(wing);
}

void parkWaspPart(Instance* part) {
    if (!part) return;
    part->pos = kParkedPosition;
    posRotObject(part);
}

void hideWaspBody(Instance* self) {
    // The position is kept, as a burst there is still to come.
    setAtomicFlags(self, 0);
    self->alpha = 0;
    self->flags &= ~kFlagHomingTarget;
}

void burstOfPuffs(const RwV3d& pos, int sprite, float size) { createExplosionCloud2(pos, 10, sprites[sprite], size); }

void retireWasp(Instance* self, InstanceCode waitRoutine) {
    auto& wasp = record<Wasp>(self);
    parkWaspPart(self);
    // Balances the count that the pipe made at release, so this must run once for each release.
    if (auto* pipe = findRecord<WaspPipe>(wasp.ownerPipe)) --pipe->liveCount;
    wasp.waspRoutine = waitRoutine;
}

void startIdlingWasp(Wasp& wasp, InstanceCode idle) {
    wasp.idleTime() = 0.5f + randOneNew();
    wasp.idleClock = 0.0f;
    wasp.waspRoutine = idle;
}

void idleAndDecide(Instance* self, const WaspRoutines& routines) {
    auto& wasp = record<Wasp>(self);
    wasp.idleClock += secondsPassed;
    if (wasp.idleClock <= wasp.idleTime()) return;

    wasp.idleClock = 0.0f;
    // Of 100 draws, 30 zip, 30 aim and 40 turn. A zip is set up right here, while the other two
    // just name the state for the next frame.
    const float percent = 100.0f * randOneNew();
    if (percent < 30.0f) {
        routines.setZipTo(self);
    } else if (percent < 60.0f) {
        startAiming(wasp, routines);
    } else {
        startTurning(wasp, routines);
    }
}

void turnAndDecide(Instance* self, const WaspRoutines& routines) {
    auto& wasp = record<Wasp>(self);
    RwV3d& rates = wasp.turnRates();
    for (float* rate : {&rates.x, &rates.y, &rates.z}) *rate = towardZero(*rate, wasp.turnDecay());
    self->angX += rates.x;
    self->angY += rates.y;
    self->angZ += rates.z;
    if (!RwV3dZeroLength(rates)) return;

    if (wasp.aimAfterTurn) {
        startAiming(wasp, routines);
    } else if (100.0f * randOneNew() >= 50.0f) {
        startIdlingWasp(wasp, routines.idle);
    } else {
        routines.setZipTo(self);
    }
}

void hesitateInScene(Wasp& wasp, InstanceCode idle) {
    if (CHAR_FLAG || cinematic > 0.0f) startIdlingWasp(wasp, idle);
}

void shootIfNear(Instance* self) {
    if (self->camDist < kFiringRange) wasp_shoot(self);
}

void wasp_shoot(Instance* self) {
    // line_check is true when something is in the way, so there is no shot through the world.
    if (line_check(self->pos, dorrelInst->pos)) return;
    if (objRange(self, dorrelInst) < 2.0f)
        init_SoundFXCount(kBankSounds, self->pos, kSoundWaspTail, kPositional, 58, 3.0f, 1.0f);

    Instance* shot = instanceAt(init_particle_inst(self->pos, orbBulletCode, particles_ST_drawcode, kOrbBulletSprites));
    if (!shot) return;
    shot->vel = unit(dorrelInst->pos - self->pos) * kShotSpeed;
    addShotSprites(shot);
}

RwV3d drawZipPoint(const Instance* self) { return self->pos + randVectorPM(); }

RwV3d leanTowardNearHero(const Instance* self, const RwV3d& point) {
    const RwV3d toHero = dorrelInst->pos - self->pos;
    // Near means within 2. With the hero 1.5 ahead, a point 0.3 ahead moves to 1.8, and so lies
    // about him as it lay about the wasp.
    return lengthSquared(toHero) < 4.0f ? point + toHero : point;
}

void startZip(Wasp& wasp, const RwV3d& target, const RwV3d& direction, InstanceCode zipTo) {
    wasp.zipTarget() = target;
    wasp.zipDirection() = direction;
    wasp.zipSpeed = kZipSpeed;
    wasp.idleClock = 1.0f;
    wasp.waspRoutine = zipTo;
}

bool zipOn(Instance* self, Wasp& wasp) {
    const RwV3d& direction = wasp.zipDirection();
    const float before = distanceSquared(self->pos, wasp.zipTarget());
    // Looks ahead by one step and the body's radius, so the body stops short of a wall and not in
    // it.
    const bool blocked = line_check(self->pos, self->pos + direction * (wasp.zipSpeed + self->radius));
    if (!blocked) self->pos += direction * wasp.zipSpeed;

    self->angX = steepPitchOf(direction);
    self->angY = yawOf(direction);
    self->angZ = 0.0f;
    // Steps of 0.05 seldom land on the target, so the zip ends when the distance grows: from 0.12
    // away it goes to 0.07, to 0.02, and then to 0.03 on the far side.
    return !blocked && distanceSquared(self->pos, wasp.zipTarget()) <= before;
}

void endZip(Instance* self, InstanceCode idle) {
    // Levels the pitch of the zip but keeps its yaw, so the wasp idles facing the way it flew.
    self->angX = 0.0f;
    startIdlingWasp(record<Wasp>(self), idle);
}
