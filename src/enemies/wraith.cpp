/*
 * Moves a flying ghost between wandering, chasing, attacking and going home, with a frame
 * countdown for each state. wraithCode runs the frame: the state handler picks a target, a speed
 * and a steering rate, hits are taken, and vorlakMove then flies toward that target. Handlers
 * share the Wraith record for state and target, and the Flier record for motion. takeHits can
 * delete the instance, so nothing may use it afterwards until isAlive has been checked.
 */
#include "enemies/wraith.h"

#include "enemies/vorlak/blast.h"
#include "enemies/vorlak/movement.h"
#include "frame/level_request.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "fx/bursts/shatter.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/weapon_hits.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/banks/sprite_ids.h"
#include "world/banks/voice_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr float kWakeRange = 6.0f;
constexpr float kHitRadius = 0.16f;
constexpr float kTouchRange = 0.18f;
constexpr int kWanderFrames = 300;
constexpr int kAttackFrames = 480;
constexpr int kBanishingDamage = 100;

void changeState(Wraith& wraith, WraithState state, int frames) {
    wraith.state = state;
    wraith.stateTimer = frames;
}

// Counts down as well as tests, so it must be called once a frame: a timer of 300 runs out on the
// 300th call.
bool timeIsUp(Wraith& wraith) { return --wraith.stateTimer <= 0; }

void chooseWanderTarget(Wraith& wraith) { wraith.target = wraith.home + randVectorPM() * 2.0f; }

void startWandering(Wraith& wraith) {
    changeState(wraith, WraithState::Wander, kWanderFrames);
    chooseWanderTarget(wraith);
}

void hum(Instance* self) {
    // Opens a channel only when none is held; later frames just move it along with the wraith.
    if (self->sound3d == kNoChannel) self->sound3d = create3dSound(voices[kVoiceSpectreFly], 1.0f, 2.5f);
    update3dSound(self->sound3d, self->pos);
}

void wander(Wraith& wraith, Flier& flier) {
    easeToward(flier.forwardSpeed, 0.01f, 0.05f);
    flier.steerRate = 0.05f;
    flier.dampDrift();
    if (randInt() % 64 == 0) chooseWanderTarget(wraith);

    if (!timeIsUp(wraith)) return;
    // Four equal chances, one of which is to go on wandering for another 300 frames.
    switch (randInt() % 4) {
    case 0: changeState(wraith, WraithState::Attack, kAttackFrames); break;
    case 1: changeState(wraith, WraithState::Chase, 360); break;
    case 2: changeState(wraith, WraithState::ReturnHome, 600); break;
    default: changeState(wraith, WraithState::Wander, kWanderFrames); break;
    }
    // Leaves the gentler rate to the next state. ReturnHome sets none of its own, so it flies home
    // at this one.
    flier.steerRate = 0.02f;
}

// Being lined up does not fire here; it raises the speed aimed for from 0.007 to 0.035, so the
// wraith rushes in.
void chase(Wraith& wraith, Flier& flier, bool linedUp) {
    easeToward(flier.forwardSpeed, linedUp ? 0.035f : 0.007f, 0.03f);
    easeToward(flier.steerRate, 0.035f, 0.03f);
    flier.dampDrift();
    if (timeIsUp(wraith)) {
        changeState(wraith, WraithState::Attack, kAttackFrames);
        chooseWanderTarget(wraith);
    }
    // Set last, so it still heads for the hero on the frame in which the chase runs out.
    wraith.target = dorrelInst->pos;
}

void returnHome(Wraith& wraith) {
    wraith.target = wraith.home;
    // startWandering replaces the home target set above, so this has to come second.
    if (timeIsUp(wraith)) startWandering(wraith);
}

// mayShoot was settled before the state could change, so a shot can still leave on the frame the
// attack runs out.
void attack(Instance* self, Wraith& wraith, Flier& flier, bool mayShoot) {
    easeToward(flier.forwardSpeed, 0.01f, 0.05f);
    easeToward(flier.steerRate, 0.03f, 0.05f);
    flier.dampDrift();
    if (timeIsUp(wraith)) startWandering(wraith);
    // Set after startWandering, so this aim replaces the wander target on the last frame.
    wraith.target = leadDorrel(self, 1.0f);

    if (!mayShoot) return;
    wraith.shotCooldown = 30;
    fireVorlakBlast(self, nullptr, 5, kSpriteSpectreShot);
    init_SoundPitch(kBankSounds, self->pos, kSoundSpectreShot, 78, naturalPitch(kBankSounds, kSoundSpectreShot), 0.8f,
                    0.5f);
}

void runState(Instance* self, Wraith& wraith, Flier& flier) {
    // The state is tested first, so readyToFire is not called at all while wandering.
    const bool mayShoot = wraith.state != WraithState::Wander && readyToFire(self, wraith.shotCooldown);
    switch (wraith.state) {
    case WraithState::Wander: wander(wraith, flier); break;
    case WraithState::Chase: chase(wraith, flier, mayShoot); break;
    case WraithState::ReturnHome: returnHome(wraith); break;
    case WraithState::Attack: attack(self, wraith, flier, mayShoot); break;
    }
}

void die(Instance* self) {
    explodeParticle(self->pos, 30, sprites[kSpriteSpectreShot], 30, 0.3f, 0.06f, 0.2f);
    init_SoundFXCount(kBankVoices, self->pos, kVoiceSpectreDie, kPositional, 110, 2.0f, 2.0f);
    del_inst(self);
}

// Once the ghost ship is under way, it is rid of its wraiths.
void takeHits(Instance* self, Wraith& wraith) {
    int damage = hitByDorrelWeapons(self->pos, self, kHitRadius);
    // Replaces whatever the weapons did: 100 against at most 6 hit points kills at once.
    if (level == kShipLevel && dorrelPuzzles.shipStage != 0) damage = kBanishingDamage;
    if (damage == 0) return;
    // The timer is left as it was, so a wraith hit with 120 frames of wandering left attacks for
    // those 120. A chase is not interrupted.
    if (wraith.state != WraithState::Chase) wraith.state = WraithState::Attack;
    wraith.hitPoints -= damage;
    if (wraith.hitPoints <= 0) die(self);
}

void touchHero(Instance* self, Wraith& wraith) {
    if (objRange(self, dorrelInst) >= kTouchRange || (dorrelInst->flags & kHeroFlagScaring)) return;
    dorrelInst->hitLink = self;
    // A touch ends a chase, so the wraith drifts off instead of staying on the hero.
    if (wraith.state == WraithState::Chase) startWandering(wraith);
}

}  // namespace

void scriptExe_setupAs_wraith(int slot) { setupWraith(&inst[slot]); }

void setupWraith(Instance* self) {
    self->code = wraithCode;
    self->alpha = 254;
    self->renderMode = RenderMode::World;
    setAtomicFlags(self, kAtomicRender);
    // Must be set before the first frame, because hum takes any other value for an open channel.
    self->sound3d = kNoChannel;
    record<Flier>(self) = {.steerRate = 0.02f, .forwardSpeed = 0.01f};
    randInt();  // not used, but it keeps the later draws in their places
    // Fields not named here get their defaults, so setup also restores full health and a 300-frame
    // wander. Home is the position at this moment, so the instance must be placed first.
    record<Wraith>(self) = {.target = self->pos + randVectorPM() * 3.0f, .home = self->pos};
    self->flags |= kFlagHomingTarget;
}

void wraithCode(Instance* self) {
    // Out of range the wraith stands still: no timer runs, and its hum is stopped.
    if (self->camDist > kWakeRange || !dorrelInst) return stopChannel(self->sound3d);
    auto& wraith = record<Wraith>(self);
    auto& flier = record<Flier>(self);
    hum(self);
    runState(self, wraith, flier);
    takeHits(self, wraith);
    // A killing hit has already deleted the instance, so the flag, touch and movement steps below
    // must be skipped.
    if (!isAlive(self)) return;

    self->flags |= kFlagHomingTarget;
    touchHero(self, wraith);
    vorlakMove(self, self->pos, wraith.target, flier.steerRate, false);
    vecPosRotObject(self);
}
