/*
 * Swings three doors that share one GuardDoor record and one set of steps. Each frame a door's
 * code decides on a direction, stepOpen or stepShut moves openFraction between 0 and 1, and swing
 * turns that into an angle. The test room steers them from outside through doorHold, doorDone and
 * doorSignal, and supplies axis and angle.
 */
#include "worlds/spirit/trials/guard_door.h"

#include <cmath>

#include "frontend/hints.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "script/generic/measure.h"
#include "world/sound_controllers.h"

namespace {

constexpr float kActiveRange = 15.0f;
constexpr float kOpenRange = 2.0f;
constexpr float kCloseRange = 2.5f;

// Shares of the whole swing, per frame.
constexpr float kStep = 0.015f;
constexpr float kSlamStep = 0.06f;
constexpr float kLastDoorOpenStep = 0.01f;
constexpr float kLastDoorCloseStep = 0.02f;

void playDoorSound(const Instance* self) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundDoorOpen, kPositional, 75, 3.0f, 2.5f);
}

// Can be called every frame, since the sound plays only when the direction differs from the last
// one that sounded: openSoundDue names the direction still owed a sound.
void setMoving(const Instance* self, GuardDoor& door, bool opening) {
    door.opening = opening;
    door.closing = !opening;
    if (door.openSoundDue != opening) return;
    playDoorSound(self);
    door.openSoundDue = !opening;
}

// Each is true when the door has reached the end of its swing.
bool stepOpen(GuardDoor& door, float step) {
    door.openFraction += step;
    if (door.openFraction < 1.0f) return false;
    door.openFraction = 1.0f;
    door.opening = false;
    return true;
}

bool stepShut(GuardDoor& door, float step) {
    door.openFraction -= step;
    if (door.openFraction > 0.0f) return false;
    door.openFraction = 0.0f;
    door.closing = false;
    return true;
}

// The squared sine starts and ends gently: a quarter of the way a 90 degree door stands at about
// 13 degrees, halfway at 45.
void swing(Instance* self, const GuardDoor& door) {
    const float eased = std::sin(1.5707964f * door.openFraction);
    posRotObjectPlus(self, door.hingeAxis, door.maxAngle * eased * eased);
}

// Within 2.0 the door is told to open, from there to 2.5 to close; farther out it gets no new
// order but finishes the swing it has begun.
void followHero(Instance* self, GuardDoor& door) {
    const float distance = objRange(self, dorrelInst);
    if (distance < kCloseRange) setMoving(self, door, distance < kOpenRange);
    if (!door.opening && !door.closing) return;
    if (door.opening) stepOpen(door, kStep);
    if (door.closing) stepShut(door, kStep);
    swing(self, door);
}

// The hint box gives the hero back when it closes.
void slam(Instance* self, GuardDoor& door) {
    if (stepShut(door, kSlamStep)) {
        // The hero's own code has to be saved before playerWaitCode replaces it, or there would be
        // nothing to give back.
        if (dorrelInst->code) dorrelInst->savedCode = dorrelInst->code;
        door.opening = door.doorHold = false;
        door.doorDone = true;
        init_Menu(door.doorSignal);
        dorrelInst->code = playerWaitCode;
    }
    swing(self, door);
}

void setUp(int slot, InstanceCode code, bool held) {
    record<GuardDoor>(&inst[slot]).doorHold = held;
    inst[slot].code = code;
}

}  // namespace

void initGuardDoor1(int slot) { setUp(slot, guardDoor1Code, false); }
void initGuardDoor2(int slot) { setUp(slot, guardDoor2Code, false); }
void initGuardDoor3(int slot) { setUp(slot, guardDoor3Code, true); }

void guardDoor1Code(Instance* self) {
    auto& door = record<GuardDoor>(self);
    if (self->camDist > kActiveRange || questNum < kPhaseFirstQuest || door.doorHold) return;
    followHero(self, door);
}

void guardDoor2Code(Instance* self) {
    auto& door = record<GuardDoor>(self);
    if (self->camDist > kActiveRange || door.doorDone) return;
    if (door.doorHold) {
        slam(self, door);
    } else {
        followHero(self, door);
    }
}

void guardDoor3Code(Instance* self) {
    auto& door = record<GuardDoor>(self);
    if (self->camDist > kActiveRange || door.doorHold) return;
    // Once fully open the door rests, with neither direction set, until the room's signal starts
    // it closing.
    if (!door.doorDone || door.doorSignal != 0) setMoving(self, door, !door.doorDone);
    if (!door.opening && !door.closing) return;

    if (door.opening) {
        door.doorDone = stepOpen(door, kLastDoorOpenStep);
        if (door.openFraction <= kLastDoorOpenStep) playDoorSound(self);
    }
    // Shut on request, the door uses up the signal and holds itself, so it stays put until the
    // room clears doorHold again.
    if (door.closing && stepShut(door, kLastDoorCloseStep) && door.doorSignal != 0) {
        door.doorSignal = 0;
        door.doorHold = true;
    }
    swing(self, door);
}
