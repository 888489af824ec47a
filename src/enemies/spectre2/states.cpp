// What the ribbon spectre decides: where it patrols, and how it attacks.
#include <cmath>

#include "enemies/common/path_start.h"
#include "enemies/spectre.h"
#include "enemies/spectre2/ribbons.h"
#include "enemies/spectre2/spectre2.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "hero/body.h"
#include "platform/engine/frame.h"
#include "script/generic/measure.h"
#include "world/ai_tuning.h"
#include "world/animation.h"
#include "world/cutscene/timeline.h"
#include "world/waypoints.h"

namespace {

constexpr float kAttackRange = 3.9f;
constexpr float kBlastCone = 0.707f;
constexpr float kPatrolTurnRate = 0.1f;
constexpr float kChargeTurnRate = 0.5f;
constexpr float kMinSpiralRadius = 0.35f;
constexpr float kOrbitLead = 0.1f;
constexpr float kOrbitTurn = 0.5f;
// The cosine of about 10 degrees.
constexpr float kChargeAlignment = 0.984f;
constexpr int kChargeIntensity = 200;

float aggressionOf(const Instance* self) { return self->work[kSpectre2Aggression]; }

// A wait that is the shorter the angrier it is.
int patience(const Instance* self, float frames) { return toInt(frames * (1.1f - aggressionOf(self))); }

// Without a path name that leads to a waypoint, it takes the hero's position at that moment.
// spectre2AiInit stores the result, so the centre does not follow him.
RwV3d findPatrolCentre(const Instance* self) {
    const PathStart* start = findRecord<PathStart>(self);
    const AiPathNode* node = start && !start->aiPathName.empty() ? findWaypoint(start->aiPathName) : nullptr;
    return node ? node->position : dorrelInst->pos;
}

// It fires only at a hero who is ahead of it and looks its way.
void attack(Instance* self, Spectre2& spectre, float distance) {
    // Both attacks spend the cooldown. The draw makes aggression the chance of a blast: at 0.5,
    // about half the tries with him in the cone and looking its way. A blast leaves it on patrol.
    spectre.attackCooldown = patience(self, 600.0f);
    if (spectreFacingHero(self) > kBlastCone && randOneNew() < aggressionOf(self) &&
        dot(heroFacing(), self->frame->matrix.at) < 0.0f) {
        return fireRibbonBlast(self);
    }
    spectre.alphaStep = 2;
    spectre.spiralRadius = distance;
    spectre.speed *= 1.5f;
    spectre.state = spectre2AiAttackSpiralIn;
    randOneNew();  // unused, but recorded demos count on the draw
}

}  // namespace

void spectre2AiInit(Instance* self) {
    auto& spectre = record<Spectre2>(self);
    playAnimBlend(self, kSpectreClipFly);
    self->alpha = toInt(aiValue(SPECTRE2_ALPHA_MIN));
    spectre.speed = spectre2Vary(aiValue(SPECTRE2_PATROL_SPEED), 0.3f) * aggressionOf(self);
    spectre.goal = spectre.patrolCentre = findPatrolCentre(self);
    spectre.roll = 0.5f;
    spectre.turnRate = kPatrolTurnRate;
    spectre.state = spectre2AiPatrolInit;
    // `state` already holds the patrol for when it wakes. A respawned spectre comes through here
    // too, and sleeps again unless it starts active.
    if (!(self->work[kActiveBits] & kStartsActive)) self->code = spectre2AiSleep;
}

void spectre2AiPatrolInit(Instance* self) {
    auto& spectre = record<Spectre2>(self);
    playAnimBlend(self, kSpectreClipFly);
    spectre.goal = spectre.patrolCentre;
    spectre.turnRate = kPatrolTurnRate;
    // An alpha far above the limit would stay there, its step turning on each call, so it starts
    // again from the lowest.
    if (static_cast<float>(self->alpha) >= aiValue(SPECTRE2_ALPHA_MAX))
        self->alpha = toInt(aiValue(SPECTRE2_ALPHA_MIN));
    spectre.speed = spectre2Vary(aiValue(SPECTRE2_PATROL_SPEED), 0.3f);
    spectre.alphaStep = 1;
    spectre.timer = patience(self, 1200.0f);
    spectre.state = spectre2AiPatrol;
}

void spectre2AiPatrol(Instance* self) {
    auto& spectre = record<Spectre2>(self);
    const float distance = objRange(self, dorrelInst);
    if (spectre.attackCooldown == 0 && cinematic < 1.0f && distance < kAttackRange) attack(self, spectre, distance);
    spectre2PulseAlpha(self);
    // A patrol that runs its full time also ends in a retreat, which spectre2Code carries out
    // while this state stays set.
    if (spectre.timer-- != 0) return;
    self->flags &= ~kFlagHomingTarget;
    spectre2StartRetreat(self);
}

void spectre2AiAttackSpiralIn(Instance* self) {
    auto& spectre = record<Spectre2>(self);
    spectre.goal = dorrelInst->pos;
    // The radius is a countdown and steers nothing: from 2.0 at aggression 0.5 it loses 0.0015 a
    // frame and falls below 0.35 after about 1100 frames. The goal is the hero himself, and the
    // limited turn rate makes the curve.
    spectre.spiralRadius -= 0.003f * aggressionOf(self);
    if (!(spectre.spiralRadius < kMinSpiralRadius)) return;
    spectre.nextState = spectre2ChargeInit;
    spectre.timer = patience(self, 300.0f);
    spectre.state = spectre2AiAttackSpiralOrbit;
}

void spectre2AiAttackSpiralOrbit(Instance* self) {
    auto& spectre = record<Spectre2>(self);
    RwV3d& forward = self->frame->matrix.at;
    spectre.goal = dorrelInst->pos + forward * kOrbitLead;
    const RwV3d away = unit(self->pos - dorrelInst->pos);
    forward = unit(forward + cross(forward, away) * kOrbitTurn);
    // `away` points from the hero to the spectre, so once the wait is over it breaks off when
    // flying almost straight out from him; the charge then turns it round.
    if (spectre.timer-- < 0 && dot(forward, away) > kChargeAlignment) spectre.state = spectre.nextState;
}

void spectre2ChargeInit(Instance* self) {
    auto& spectre = record<Spectre2>(self);
    spectre.ribbonIntensity = kChargeIntensity;
    createChargeRibbons(self);
    spectre.timer = toInt(600.0f * aggressionOf(self));
    spectre.state = spectre2Charge;
}

// Its ribbons fade with the timer, down to -1: from then on the main one shows only in a charge.
void spectre2Charge(Instance* self) {
    auto& spectre = record<Spectre2>(self);
    spectre.goal = dorrelInst->pos;
    spectre.turnRate = kChargeTurnRate;
    // The cap, 0.01 at aggression 0.5, also cuts a speed that is already above it.
    spectre.speed = std::fmin(spectre.speed + 0.0003f, 0.02f * aggressionOf(self));
    // At aggression 0.5 the timer starts at 300, so the ribbons hold 200 for about 100 frames and
    // then lose one a frame.
    if (spectre.timer < spectre.ribbonIntensity) spectre.ribbonIntensity = spectre.timer;
    if (spectre.timer-- < 0) spectre.state = spectre2AiPatrolInit;
}

void spectre2AiFrozen(Instance* self) {
    auto& spectre = record<Spectre2>(self);
    if (spectre.timer-- != 0) return;
    self->animSpeed = 1.0f;
    // This takes away the blue tint and the alpha that freeze() gave it.
    spectre2LookNormal(self);
    spectre.state = spectre2AiPatrolInit;
}
