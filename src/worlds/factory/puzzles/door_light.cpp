/*
 * Runs the two lights as one small state machine, in which each light has its own lock and looks
 * at the other's. A light stays red until its lock's switch is on, then counts openTimer down
 * through a scene and turns green halfway. If the other lock is on by the end, it turns on
 * kSwitchBothLocks and counts releaseTimer down before the scene ends. Its code is then cleared,
 * so it runs once and keeps its green.
 */
#include "worlds/factory/puzzles/door_light.h"

#include "frontend/quest_progress.h"
#include "script/particles.h"
#include "world/sound_controllers.h"
#include "worlds/factory/factory_state.h"
#include "worlds/factory/factory_switch.h"
#include "worlds/factory/halo_light.h"

namespace {

constexpr RwRGBA kGreen{0, 255, 100, 200};
constexpr RwRGBA kRed{255, 0, 0, 200};
// Shown from setup until the first step of watch() that finds the lock still off, which sets the
// full red.
constexpr RwRGBA kDimRed{255, 0, 0, 80};

constexpr int kSceneFrames = 150;
constexpr int kTurnsGreenAt = 75;
constexpr int kDoorFrames = 180;

struct DoorLight {
    int openTimer = 0;     // frames left of its scene
    int releaseTimer = 0;  // frames that the scene goes on for, to show the door open
};

void setUp(int slot, InstanceCode code) {
    if (instSetup_particle_inst(slot, nullptr, haloObj_drawCode, 1) == kNoSlot) return;
    // Once the quest is done the light starts green and has no code, so no scene is played again.
    const bool solved = isQuestDone(kQuestFactoryPower);
    lightHaloObject(&inst[slot], solved ? kGreen : kDimRed);
    inst[slot].code = solved ? nullptr : code;
}

void startScene(const Instance* self, bool opensDoor) {
    init_SoundFXDelay(kBankSounds, kSoundMenuScroll, self->pos, 42, 80, 3.0f, 100.0f);
    if (opensDoor) init_SoundFXDelay(kBankSounds, kSoundSlidingDoor, self->pos, 141, 120, 3.0f, 100.0f);
    playMachineScene("open_doors");
}

void finish(Instance* self) {
    endMachineScene();
    self->code = nullptr;
}

void watch(Instance* self, int ownLock, int otherLock) {
    auto& light = record<DoorLight>(self);
    RwRGBA& colour = record<HaloObject>(self).colour;
    if (light.releaseTimer > 0) {
        if (--light.releaseTimer == 0) finish(self);
    } else if (light.openTimer > 0) {
        // openTimer runs from 150, so the light is red for 75 frames and green for the last 75.
        if (--light.openTimer == kTurnsGreenAt) colour = kGreen;
        if (light.openTimer > 0) return;
        // Read again here, not kept from the scene's start, so a lock that gives during those 150
        // frames counts too.
        if (g_factory_getSwitch(otherLock)) {
            g_factory.turnOn(kSwitchBothLocks);
            light.releaseTimer = kDoorFrames;
        } else {
            finish(self);
        }
    } else if (g_factory_getSwitch(ownLock)) {
        if (!isQuestDone(kQuestFactoryPower)) startScene(self, g_factory_getSwitch(otherLock));
        light.openTimer = kSceneFrames;
    } else {
        colour = kRed;
    }
}

}  // namespace

void factoryObj_setupSwitchLightCInst(int slot) { setUp(slot, factoryObj_switchLightCCode); }
void factoryObj_setupSwitchLightDInst(int slot) { setUp(slot, factoryObj_switchLightDCode); }

void factoryObj_switchLightCCode(Instance* self) { watch(self, kSwitchFirstLock, kSwitchDynamoCharged); }
void factoryObj_switchLightDCode(Instance* self) { watch(self, kSwitchDynamoCharged, kSwitchFirstLock); }
