/*
 * Swings a door by its roll between 0, shut, and -90, open, one degree a frame. It moves only in
 * the invited stage, opening while the hero is near and outside and closing while he is out of
 * range. Once it has shut with him inside, it starts the fight stage and drops its own code.
 */
#include "worlds/carnival/clowns/tent_door.h"

#include <utility>

#include "frontend/quest_progress.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "world/banks/sound_ids.h"
#include "world/collision/spheres.h"
#include "world/sound_controllers.h"
#include "worlds/carnival/jack/jack.h"

namespace {

constexpr float kOpenRoll = -90.0f;
constexpr int kPushPasses = 25;

// Just one of closeArmed and openArmed is true at a time. The door starts shut, so opening is the
// armed one.
struct TentDoor {
    bool closeArmed = false;
    bool openArmed = true;
    bool stopSoundPending = false;
};

void soundStop(const Instance* self, TentDoor& door) {
    // The exchange clears the flag as it reads it, so a finished swing sounds once although this
    // runs every frame.
    if (!std::exchange(door.stopSoundPending, false)) return;
    init_SoundFXCount(kBankSounds, self->pos, kSoundTentDoorOpen, kPositional, 213, 3.0f, 10.0f);
}

// Sounds once for each change of direction.
void soundSwing(const Instance* self, TentDoor& door, bool& thisWayArmed, bool& otherWayArmed) {
    if (!std::exchange(thisWayArmed, false)) return;
    otherWayArmed = true;
    door.stopSoundPending = true;
    init_SoundFXCount(kBankSounds, self->pos, kSoundTentDoorShut, kPositional, 60, 3.0f, 10.0f);
}

void swing(Instance* self, TentDoor& door) {
    const bool heroNear = objRange(self, dorrelInst) < self->radius;
    // Positive while the hero is outside: with the door at x 0 and its right axis along +x, a hero
    // at x -2 gives 2.
    const float outside = dot(self->pos - dorrelInst->pos, self->frame->matrix.right);
    if (heroNear) {
        // Near but inside, he leaves the door as it is; it closes only when he moves beyond its
        // radius.
        if (outside <= 0.0f) return;
        if (self->angZ <= kOpenRoll) {
            soundStop(self, door);
        } else {
            soundSwing(self, door, door.openArmed, door.closeArmed);
            self->angZ -= 1.0f;
        }
    } else if (self->angZ < 0.0f) {
        soundSwing(self, door, door.closeArmed, door.openArmed);
        self->angZ += 1.0f;
    } else {
        soundStop(self, door);
        if (outside < 0.0f) {
            // This stage also lets the clowns of the jack level attack.
            dorrelPuzzles.jackStage = kJackStageFight;
            self->code = nullptr;
        }
    }
}

void keepHeroOut(Instance* self) {
    if (objRange(self, dorrelInst) >= kHeroCollisionRadius + self->radius) return;
    RwV3d clear;
    // The distance check above spares a far-off hero this costlier test; clear is used only when a
    // hit is reported.
    if (collision_sphereVsAtomic(self, dorrelInst->pos, kPushPasses, clear, kHeroCollisionRadius) > 0) {
        pushDorrel(gObjMove, dorrelInst->pos, clear);
    }
}

}  // namespace

void instSetup_tentDoor(int slot) {
    Instance* self = &inst[slot];
    lightMeOff(self);
    self->code = tentDoorCode;
}

void tentDoorCode(Instance* self) {
    if (!dorrelInst || !self->frame) return;
    if (dorrelPuzzles.jackStage == kJackStageInvited) swing(self, record<TentDoor>(self));
    // Applied first, so the door has this frame's roll when the hero is tested against it.
    posRotObject(self);
    keepHeroOut(self);
}
