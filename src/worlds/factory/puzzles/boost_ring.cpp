/*
 * Runs the course of rings that charges the dynamo. Once the puzzles are armed, each ring enters
 * itself in boostSlots, turns to face the next one and watches for the hero. Flying through in the
 * ring's direction gives him speed and adds to the charge, and a full charge turns on the dynamo's
 * switch. A light runs round the course, faster as the charge grows, and when the charge is full
 * it sends off each ring it reaches.
 */
#include "worlds/factory/puzzles/boost_ring.h"

#include <algorithm>

#include "frame/clock.h"
#include "fx/bursts/explosion_cloud.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "platform/engine/frame.h"
#include "script/generic/heading.h"
#include "world/sound_controllers.h"
#include "worlds/factory/factory_object.h"
#include "worlds/factory/factory_state.h"

namespace {

constexpr int kDimmest = 55;
constexpr float kFadeRate = 200.0f;  // per second
constexpr float kFlyAwayStep = 20.0f;

constexpr float kLeastAlignment = 0.3f;
// Both ranges are squares, to match distanceSquared: 0.7 for steering and 0.1 for a pass.
constexpr float kSteerRangeSquared = 0.49f;
constexpr float kPassRangeSquared = 0.01f;
constexpr int kBoostFrames = 55;
constexpr int kSteersAbove = 40;  // frames of boost left
constexpr float kHardestSteer = 15.0f;

// Null for a number that is not on the course, and until the course is laid out.
InstanceRef* ringSlot(int number) {
    return number >= 1 && number <= std::ssize(g_factory.boostSlots) ? &g_factory.boostSlots[number - 1] : nullptr;
}

void flyAway(Instance* self, FactoryObject& ring) {
    createExplosionCloud(self->pos, 10, 0.02f);
    // The ends of the ring's motion rise with it, since a motion still tied to the old height
    // would work against the move.
    for (RwV3d* place : {&self->pos, &ring.pos.start, &ring.pos.from, &ring.pos.to}) place->y += kFlyAwayStep;
}

void factoryObj_lightBoosts(Instance* self, FactoryObject& ring) {
    // Two lights run half a course apart. With 10 rings and the light at 7, 7 + 5 = 12 wraps to 2.
    int opposite = g_factory.litBoost + g_factory.boostCount / 2;
    if (opposite > g_factory.boostCount) opposite -= g_factory.boostCount;
    const bool lit = ring.boostId == g_factory.litBoost || ring.boostId == opposite;

    // A lit ring jumps to full brightness, then takes about a second to fade from 255 to 55.
    for (std::uint8_t* channel : {&self->tint.red, &self->tint.green, &self->tint.blue})
        *channel = lit ? 255 : toByte(std::max(toInt(*channel - kFadeRate * secondsPassed), kDimmest));
    if (lit && g_factory.isCharged()) flyAway(self, ring);
}

// Makes the ring's own rotation run about a pose that faces the next ring.
void factoryObj_boostLink(Instance* self, FactoryObject& ring) {
    const int number = ring.boostId >= g_factory.boostCount ? 1 : ring.boostId + 1;
    const InstanceRef* next = ringSlot(number);
    // The next ring may not have entered itself yet. nextBoost then stays unset and the link is
    // tried again next frame.
    if (!next || !*next) return;

    const RwV3d direction = unit((*next)->pos - self->pos);
    // A difference, not a pose: with the ring at yaw 30 and the next one at 75, all three sets of
    // angles gain 45. It must be added only once, which setting nextBoost ensures.
    const RwV3d turn{steepPitchOf(direction) - self->angX, yawOf(direction) - self->angY, -self->angZ};
    for (RwV3d* angles : {&ring.rot.start, &ring.rot.from, &ring.rot.to}) *angles += turn;
    ring.nextBoost = number;
}

// Only a turn to the left is capped.
void steerHero(const RwV3d& facing, const RwV3d& way) {
    const float side = rsgn(facing.z * way.x - facing.x * way.z);
    // Being 30 degrees off gives 30 / 6 + 1 = 6. The inner min guards acos, which gives NaN if
    // rounding takes the product above 1.
    const float steer = (180.0f * std::acos(std::min(dot(facing, way), 1.0f)) / 6.0f + 1.0f) * side;
    heroRecord().turnRate.y += std::min(steer, kHardestSteer);
    dorMat.at.y *= 0.95f;
}

void boostHero(const Instance* self) {
    dorrelForcedNitro = kBoostFrames;
    init_SoundFXCount(kBankSounds, self->pos, kSoundTubeArrow, kPositional, 68, 0.1f, 0.5f);
    g_overrideTopSpeed = true;
    dorrelStats.comet = MAX_COMET;
}

void chargeDynamo(int boostId) {
    // The hero stays in range for several frames, so the same ring counts once until another has
    // been passed.
    if (boostId == g_factory.lastBoost) return;
    g_factory.lastBoost = boostId;
    if (g_factory.isCharged()) return;
    g_factory.boostPower += 1.0f;
    if (g_factory.isCharged()) g_factory.turnOn(kSwitchDynamoCharged);
}

void meetHero(Instance* self, const FactoryObject& ring) {
    if (!self->frame) return;
    const RwV3d& way = self->frame->matrix.at;
    const RwV3d& facing = dorrelInst->frame->matrix.at;
    // Only a hero who faces roughly along the ring's direction, and is not moving against it, is
    // steered or boosted.
    if (dot(facing, way) < kLeastAlignment || dot(dorrelInst->vel, way) < 0.0f) return;

    const float rangeSquared = distanceSquared(self->pos, dorrelInst->pos);
    // A pass sets the boost to 55 frames and this needs more than 40 left, so the pull lasts only
    // for the early part of a boost.
    if (dorrelForcedNitro > kSteersAbove && rangeSquared < kSteerRangeSquared) steerHero(facing, way);
    if (rangeSquared < kPassRangeSquared) {
        boostHero(self);
        chargeDynamo(ring.boostId);
    }
}

}  // namespace

void factoryObj_checkBoosts(Instance* self) {
    auto& ring = record<FactoryObject>(self);
    if (ring.boostId < 0) return;
    if (!g_factory_getSwitch(kSwitchPuzzlesArmed)) {
        self->renderMode = RenderMode::Hidden;
        return;
    }
    self->renderMode = RenderMode::Additive;
    factoryObj_lightBoosts(self, ring);
    // Done every frame because ringSlot gives null until the course is laid out.
    if (InstanceRef* slot = ringSlot(ring.boostId)) *slot = self;
    if (ring.nextBoost == kNoFactoryId) factoryObj_boostLink(self, ring);
    meetHero(self, ring);
}

void advanceRunningLight() {
    FactoryState& factory = g_factory;
    factory.boostTimer += secondsPassed;
    // The wait shrinks from 1 second with no charge to 0.6 at half and 0.2 at full. With no rings
    // the division gives 0 and the wait stays at 1.
    if (factory.boostTimer <= 1.0f - divideOrZero(0.8f * factory.boostPower, factory.fullCharge())) return;
    factory.boostTimer = 0.0f;
    if (++factory.litBoost > factory.boostCount) factory.litBoost = 1;
}
