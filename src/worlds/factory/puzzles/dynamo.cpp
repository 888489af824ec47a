/*
 * Turns the rings' charge, g_factory.boostPower, into the dynamo's hum, sparks and drive, and
 * finishes the quest when the power goes down. Near the camera, a step settles the charge, then
 * the hum, then the sparks, and last the drive that the next step's sparks go by. Farther off,
 * only charge and drive are kept up. A part of a charge drains with time, while a full one stays.
 * The lights are made at the first spark and kept in g_factory until destroyDynamoLights().
 */
#include "worlds/factory/puzzles/dynamo.h"

#include <algorithm>

#include "frame/clock.h"
#include "frontend/quest_progress.h"
#include "fx/ambient/electric_chain.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "platform/engine/light.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/factory/factory_object.h"
#include "worlds/factory/factory_state.h"
#include "worlds/spirit/trials/point_light.h"

namespace {

// From the camera.
constexpr float kActiveRange = 10.0f;
// Has to stay below kActiveRange. The hum is stopped from runNearby() alone, so it needs the band
// between 8 and 10 in which to fall silent.
constexpr float kEarshot = 8.0f;
constexpr float kChargeRange = 3.5f;  // a part of a charge is lost beyond it

constexpr float kSecondsPerUnitLost = 3.0f;
constexpr float kArcReach = 1.8f;
constexpr float kFlashRadius = 5.4f;
constexpr float kBeltHalfHeight = 0.216f;

// Two thirds of the way from the dynamo to the hero: with the dynamo at 0 and him at 3, the hum
// comes from 2.
RwV3d humPosition(const Instance* self) { return (self->pos + dorrelInst->pos * 2.0f) / 3.0f; }

void humSteadily(Instance* self, const FactoryObject& dynamo) {
    SoundSample& hum = sounds[kSoundDynamo];
    hum.pitch = dynamo.dynamoBaseRate;
    if (self->sound3d == kNoChannel) {
        self->sound3d = create3dSound(hum, 1.0f, 1.0f);
    } else {
        update3dSound(self->sound3d, humPosition(self));
    }
}

// The pitch climbs with the charge. With a base rate of 22000 and 5 rings the step is 2200, so a
// charge of 4 gives 8800 and a charge of 10 the base rate.
void humWithCharge(Instance* self, FactoryObject& dynamo) {
    SoundSample& hum = sounds[kSoundDynamo];
    if (self->sound3d == kNoChannel) {
        self->sound3d = create3dSound(hum, 3.0f, 2.0f);
        // A factory without rings has a full charge of 0, and the step would be a division by zero.
        dynamo.dynamoRateStep = dynamo.dynamoBaseRate / std::max(2 * g_factory.boostCount, 1);
    } else {
        hum.pitch = dynamo.dynamoRate = toInt(g_factory.boostPower * static_cast<float>(dynamo.dynamoRateStep));
        updateSoundPitch(self->sound3d, humPosition(self), dynamo.dynamoRate);
    }
}

void hum(Instance* self, FactoryObject& dynamo, bool charged) {
    // Read once: from then on the sample holds what the hum last wrote.
    if (dynamo.dynamoBaseRate == 0) dynamo.dynamoBaseRate = sounds[kSoundDynamo].pitch;
    if (self->camDist > kEarshot) {
        stopChannel(self->sound3d);
    } else if (charged) {
        humSteadily(self, dynamo);
    } else {
        humWithCharge(self, dynamo);
    }
}

// A light that can't be made leaves its place null, to be tried again at the next spark, and its
// frame is destroyed so that it doesn't leak.
void createMissingLights(const RwV3d& pos) {
    for (RpLight*& light : g_factory.dynamoLights) {
        if (light) continue;
        RwFrame* frame = RwFrameCreate();
        light = addPointLight(frame, 0.0f);
        if (light) {
            frame->matrix.pos = pos;
        } else {
            RwFrameDestroy(frame);
        }
    }
}

void flash(const Instance* self, const RwV3d& arcEnd) {
    if (randOneNew() < 0.5f) {
        const int pitch = naturalPitch(kBankSounds, kSoundShock) + toInt(800.0f * randOneNew() - 400.0f);
        init_SoundPitch(kBankSounds, arcEnd, kSoundShock, 42, pitch, 0.8f, 0.5f);
    }
    // The extra arc on the dynamo itself appears only while the hero is about level with it.
    if (std::abs(dorrelInst->pos.y - self->pos.y) < kBeltHalfHeight)
        init_electric_chain(self->pos, self->pos, true, false, false);
    for (RpLight* light : g_factory.dynamoLights) {
        if (!light) continue;
        light->frame->matrix.pos = self->pos + randVectorPM() * (0.5f * kFlashRadius);
        RpLightSetRadius(light, kFlashRadius);
    }
}

void spark(const Instance* self) {
    // Flattened before it is made a unit vector, so arcs lean toward the horizontal yet keep their
    // length: 1.8 to either side, 3.6 in all.
    const RwV3d reach = unit(scaled(randVectorPM(), {1.0f, 0.5f, 1.0f})) * kArcReach;
    init_electric_chain(self->pos + reach, self->pos - reach, true, false, false, 0.05f);
    createMissingLights(self->pos);
    if (randOneNew() > 0.9f) {
        flash(self, self->pos - reach);
        return;
    }
    // Sparks without a flash halve the lights, so a flash dies away as 5.4, 2.7, 1.35 and so on.
    for (RpLight* light : g_factory.dynamoLights) {
        if (light) RpLightSetRadius(light, 0.5f * light->radius);
    }
}

// The drive is the share of the full charge, less a little for switchParam. A charge of 5 out of
// 10 with a switchParam of 3 gives 0.5 - 0.05 = 0.45.
void driveByCharge(FactoryObject& dynamo, FactoryDrive state) {
    const float charge = divideOrZero(g_factory.boostPower, g_factory.fullCharge());
    dynamo.drive = std::max(charge - 0.05f * (dynamo.switchParam / 3.0f), 0.0f);
    dynamo.driveState = state;
}

// Takes one unit every three seconds. It stops at exactly 0, which runNearby() relies on when it
// compares the charge with 0.
void loseCharge(FactoryObject& dynamo) {
    g_factory.boostPower = std::max(g_factory.boostPower - secondsPassed / kSecondsPerUnitLost, 0.0f);
    driveByCharge(dynamo, FactoryDrive::SpinningUp);
}

void runNearby(Instance* self, FactoryObject& dynamo) {
    const bool charged = g_factory.isCharged();
    if (!charged) {
        g_factory.gaugeShown = self->camDist <= kChargeRange;
        // Out of the gauge's range a part of a charge goes at once, not by the slow drain.
        if (!g_factory.gaugeShown) g_factory.boostPower = 0.0f;
    }
    hum(self, dynamo, charged);
    // The drive is the chance of a spark in this frame. The small deduction rules out sparks at a
    // drive of 0.
    if (randOneNew() < dynamo.drive - 0.001f) spark(self);
    if (g_factory.boostSlots.empty()) g_factory.boostSlots.resize(g_factory.boostCount);

    if (g_factory.boostPower == 0.0f || g_factory_getSwitch(kSwitchPowerDown)) {
        dynamo.drive = 0.0f;
        dynamo.driveState = FactoryDrive::Resting;
    } else if (charged) {
        dynamo.drive = 1.0f;
        dynamo.driveState = FactoryDrive::Running;
    } else {
        loseCharge(dynamo);
    }
}

// Here a part of a charge drains at the usual rate. An empty or full one keeps its value and only
// sets the drive.
void runFarAway(FactoryObject& dynamo) {
    if (g_factory.boostPower > 0.0f && !g_factory.isCharged()) {
        loseCharge(dynamo);
    } else {
        driveByCharge(dynamo, FactoryDrive::Resting);
    }
}

void finishQuest(FactoryObject& dynamo) {
    // Leaves the Running state, so that the check in factoryObj_checkDynamo() passes once.
    dynamo.dynamoState = DynamoState::Finished;
    // Has to be asked before the quest's bit is set below. The scene and the count are for the
    // first time only, while the power and the bit are set again on a later visit.
    if (!isQuestDone(kQuestFactoryPower)) {
        globalTomAnim_playLabel("profwin1_setup");
        ++dorrelPuzzles.factoryQuestsDone;
    }
    dorrelPuzzles.factoryPowerOn = 1;
    dorrelPuzzles.done |= kQuestFactoryPower;
}

}  // namespace

void instSetup_level12Dynamo(int slot) {
    auto& dynamo = record<FactoryObject>(&inst[slot]);
    dynamo.drive = 0.0f;
    // This state is what makes a machine part the dynamo: at None, factoryObj_checkDynamo()
    // returns at once.
    dynamo.dynamoState = DynamoState::Running;
}

void factoryObj_checkDynamo(Instance* self) {
    auto& dynamo = record<FactoryObject>(self);
    if (dynamo.dynamoState == DynamoState::None) return;

    // Cleared in every step of the dynamo, so the gauge shows only if runNearby() asks for it
    // again.
    g_factory.gaugeShown = false;
    if (self->camDist <= kActiveRange) {
        runNearby(self, dynamo);
    } else {
        runFarAway(dynamo);
    }
    if (dynamo.dynamoState == DynamoState::Running && g_factory_getSwitch(kSwitchPowerDown) && !g_factory.lastSwitch)
        finishQuest(dynamo);
}

void destroyDynamoLights() {
    for (RpLight*& light : g_factory.dynamoLights) {
        if (!light) continue;
        // Fetched while the light still exists. The frame was made apart from the light and has to
        // be destroyed apart from it.
        RwFrame* frame = light->frame;
        removePointLight(light);
        RwFrameDestroy(frame);
    }
}
