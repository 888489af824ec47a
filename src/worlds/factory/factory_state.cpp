/*
 * Carries the factory's switches from the quest record through a visit and back. g_factory_init
 * seeds the masks; after that each controller frame stores the live mask in the record and works
 * out which bits changed, which is what the followers react to. The same frame moves the running
 * light on and lets go of a switch that has come to rest.
 */
#include "worlds/factory/factory_state.h"

#include "enemies/wasp/wasp_pipe.h"
#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "worlds/factory/factory_object.h"
#include "worlds/factory/puzzles/boost_ring.h"
#include "worlds/factory/puzzles/dynamo.h"
#include "worlds/factory/puzzles/war_room.h"

namespace {

constexpr std::uint32_t kSolvedMask = switchBit(kSwitchPowerDown) | switchBit(kSwitchFirstLock) |
                                      switchBit(kSwitchDynamoCharged) | switchBit(kSwitchBothLocks);

}  // namespace

void g_factory_init() {
    g_factory = {};
    g_factory.savedMask = static_cast<std::uint32_t>(dorrelPuzzles.factorySwitchMask);
    // The hatch goes into both masks and so makes no change in the first frame. Solved bits go
    // into the live mask alone, so followers see them turn on.
    g_factory.prevMask = g_factory.savedMask & switchBit(kSwitchHatch);
    g_factory.liveMask = g_factory.prevMask | (isQuestDone(kQuestFactoryPower) ? kSolvedMask : 0);
}

void g_factory_calc(Instance*) {
    FactoryState& factory = g_factory;
    dorrelPuzzles.factorySwitchMask = static_cast<int>(factory.liveMask);
    // Has to come before prevMask is overwritten. 0b0010 before and 0b1010 now give 0b1000; a
    // switch toggled twice in between gives no change.
    factory.changedMask = factory.prevMask ^ factory.liveMask;
    factory.prevMask = factory.liveMask;

    if (factory.startCountdown > 0) --factory.startCountdown;
    advanceRunningLight();
    if (factory.lastSwitch && record<FactoryObject>(factory.lastSwitch).isResting()) factory.lastSwitch = {};
    tallyWarRoom();
}

void g_factory_destroyCode(Instance*) {
    g_factory.boostSlots = {};
    destroyDynamoLights();
}

void level12_enablePuzzles() { g_factory.turnOn(kSwitchPuzzlesArmed); }

void level12_solveAllPuzzles() {
    g_factory.liveMask |= kSolvedMask;
    for (const int number : {kSwitchPuzzlesArmed, kSwitchTubesComplete, kSwitchWarRoomEmpty}) g_factory.turnOn(number);
    g_factory.tubesInOrder = g_factory.tubeCount;
    // Worked out from boostCount, which the rings raise as they are set up.
    g_factory.boostPower = g_factory.fullCharge();
    for (Instance* other : listedObjects()) {
        if (other->code == waspPipe_callbackCode) del_inst(other);
    }
}

bool level12_isPoweredDown() { return level == kDynamoLevel && g_factory_getSwitch(kSwitchPowerDown); }
