/*
 * Counts the tubes that the hero passes in their order, and opens and shuts the doors by that
 * count. The tube step keeps it in g_factory.tubesInOrder, and the door step compares it with each
 * door's doorTube. A door is sent off by its driveState and the sign of rot.dir, above 0 to open
 * and below 0 to shut, with switchParam as its timer. One that the count doesn't hold open can
 * still be opened by a blast or the hero's touch.
 */
#include "worlds/factory/puzzles/colour_tubes.h"

#include "frame/clock.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "world/sound_controllers.h"
#include "worlds/factory/factory_motion.h"
#include "worlds/factory/factory_object.h"
#include "worlds/factory/factory_state.h"
#include "worlds/factory/factory_switch.h"

namespace {

constexpr float kTubeRangeSquared = 0.25f;
constexpr float kShotMargin = 0.14f;

// A door's timer closes it at kOpenSeconds. While its tube holds it open, the timer stands at kHeldSeconds.
constexpr float kOpenSeconds = 3.0f;
constexpr float kHeldSeconds = 1.5f;

// True at rest or while closing. A door still on its way open is left to finish.
bool canOpen(const FactoryObject& door) { return door.isResting() || door.rot.dir <= -1.0f; }

// Each of the two sounds disarms itself and arms the other, so calls repeated over many frames are
// heard once for an opening.
void soundOpening(const Instance* self, FactoryObject& door) {
    if (!door.openSoundArmed) return;
    init_SoundFXCount(kBankSounds, self->pos, kSoundHatchOpen2, kPositional, 113, 3.0f, 1.0f);
    init_SoundFXDelay(kBankSounds, kSoundHatchOpen, self->pos, 174, 30, 3.0f, 1.0f);
    door.openSoundArmed = false;
    door.closeSoundArmed = true;
}

void soundClosing(const Instance* self, FactoryObject& door) {
    if (!door.closeSoundArmed) return;
    init_SoundFXCount(kBankSounds, self->pos, kSoundHatchOpen, kPositional, 174, 3.0f, 1.0f);
    door.closeSoundArmed = false;
    door.openSoundArmed = true;
}

void open(const Instance* self, FactoryObject& door, float timer) {
    soundOpening(self, door);
    door.switchParam = timer;
    door.driveState = FactoryDrive::SpinningUp;
    if (door.rot.dir <= 0.0f) door.rot.dir = 1.0f;
}

void shut(FactoryObject& door) {
    door.switchParam = 0.0f;
    door.driveState = FactoryDrive::SpinningUp;
    if (door.rot.dir > 0.0f) door.rot.dir = -1.0f;
}

// Until the quest is given, nothing opens a door from the +z side.
bool isLocked(const Instance* self, const FactoryObject& door) {
    return !g_factory_getSwitch(kSwitchPuzzlesArmed) && dorrelInst->pos.z > self->pos.z && door.isResting() &&
           door.rot.dir >= 1.0f;
}

// A door that its tube has let go stands at 1.5, so it has another 1.5 seconds before it passes 3
// and shuts.
void shutInTime(const Instance* self, FactoryObject& door) {
    door.switchParam += secondsPassed;
    if (door.switchParam <= kOpenSeconds) return;
    soundClosing(self, door);
    shut(door);
}

void openIfShot(Instance* self, FactoryObject& door) {
    Instance* blast = findBlastAboveBase(self, kShotMargin + self->radius);
    if (!blast) return;
    // Heard once the blast is within the margin. The door itself waits for contact, and open()
    // then finds the sound disarmed.
    soundOpening(self, door);
    if (takeBlastOnContact(self, blast)) open(self, door, 0.0f);
}

void meetHero(Instance* self, FactoryObject& door) {
    door.collisionDone = true;
    RwV3d corrected;
    if (!factoryObj_touchesHero(self, corrected)) return;
    if (canOpen(door)) {
        open(self, door, 0.0f);
        factoryObj_calcRot(self);
    } else {
        // A door that can't be opened just now is solid, and the hero is pushed to the corrected
        // position.
        pushDorrel(gObjMove, dorrelInst->pos, corrected);
    }
}

}  // namespace

void factoryObj_checkColorTube(Instance* self) {
    FactoryState& factory = g_factory;
    const int tube = record<FactoryObject>(self).tubeId;
    if (tube < 1 || tube == factory.lastTube || distanceSquared(self->pos, dorrelInst->pos) >= kTubeRangeSquared)
        return;

    // Noted before anything is counted, so that a hero who stays in a tube for many frames counts
    // it once.
    factory.lastTube = tube;
    if (factory.tubesInOrder == factory.tubeCount) return;
    // With 2 passed, tube 3 makes the count 3, while tube 1 or 4 sets it back to 0. A full count
    // has already returned above and stays full.
    if (tube != factory.tubesInOrder + 1) {
        factory.tubesInOrder = 0;
    } else if (++factory.tubesInOrder == factory.tubeCount) {
        factory.turnOn(kSwitchTubesComplete);
    }
}

void factoryObj_checkColorTubeDoors(Instance* self) {
    auto& door = record<FactoryObject>(self);
    if (door.doorTube == 0) return;

    if (g_factory.startCountdown > 0) {
        factoryObj_restRotAt(self, g_factory.wasOn(kSwitchPowerDown) ? MotionEnd::To : MotionEnd::From);
    } else if (isLocked(self, door)) {
        shut(door);
    } else if (canOpen(door) && door.doorTube <= g_factory.tubesInOrder) {
        open(self, door, kHeldSeconds);
    } else {
        if (door.isResting()) shutInTime(self, door);
        if (canOpen(door)) openIfShot(self, door);
        meetHero(self, door);
    }
}
