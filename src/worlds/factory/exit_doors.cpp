/*
 * Opens a pair of doors from the code of one half. Before the quests are done it only gives a
 * hint. Then arm finds the other half and sets the two velocities, and the door waits for the
 * cutscene's cue. startSliding takes the cue, and slide moves both halves each frame until they
 * have gone a door's width.
 */
#include "worlds/factory/exit_doors.h"

#include "frontend/dialogue.h"
#include "frontend/hints.h"
#include "frontend/quest_progress.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"

namespace {

constexpr std::uint32_t kFlagArmed = 0x1;
constexpr std::uint32_t kFlagHintShown = 0x2;
constexpr std::uint32_t kFlagMoving = 0x4;

constexpr int kCueOpenDoors = 8123;
constexpr int kLockedHint = 0;
constexpr float kHintRange = 0.8f;
constexpr float kHintLeftBehind = 2.0f;
constexpr float kSlideSpeed = 0.003f;

struct ExitDoor {
    float doorWidth = 0.0f;
    float doorTravel = 0.0f;
    InstanceRef doorPartner;
};

void arm(Instance* self, ExitDoor& door) {
    self->flags |= kFlagArmed;
    door.doorPartner = InstanceRef::fromSlot(getClosestInstanceByName("bigdoorr", self->pos));
    if (Instance* partner = door.doorPartner) {
        // The halves move straight apart along the line between them, at the same speed.
        self->vel = unit(self->pos - partner->pos) * kSlideSpeed;
        partner->vel = -self->vel;
    }
    door.doorWidth = self->bboxMax.x - self->bboxMin.x;
}

void hintWhenNear(Instance* self) {
    const bool shown = self->flags & kFlagHintShown;
    // Shown within 0.8 but cleared only beyond 2, so it does not flicker at the edge.
    if (!shown && self->camDist < kHintRange) {
        init_Menu(kLockedHint);
        self->flags |= kFlagHintShown;
    } else if (shown && self->camDist > kHintLeftBehind) {
        self->flags &= ~kFlagHintShown;
        if (MENU_FLAG) clearDialogText();
    }
}

void startSliding(Instance* self) {
    self->flags |= kFlagMoving;
    init_SoundFXCount(kBankSounds, self->pos, kSoundSlidingDoor, kPositional, 141, 1.0f, 100.0f);
    // Takes the cue away, or the next frame would start the slide and its sound again.
    g_setMe = -1;
}

void slide(Instance* self, ExitDoor& door) {
    for (Instance* half : {self, door.doorPartner.get()}) {
        // The partner may be missing, and then this half moves alone.
        if (!half) continue;
        half->pos += half->vel;
        position_object(half);
    }
    door.doorTravel += kSlideSpeed;
    // A door 0.6 wide takes about 200 frames. Without its code, it then stays open.
    if (door.doorTravel >= door.doorWidth) self->code = nullptr;
}

}  // namespace

void instSetup_factoryDoors(int slot) {
    inst[slot].code = factoryDoorsCode;
    lightMeOff(&inst[slot]);
}

void factoryDoorsCode(Instance* self) {
    auto& door = record<ExitDoor>(self);
    if (self->flags & kFlagArmed) {
        if (g_setMe == kCueOpenDoors) startSliding(self);
    } else if (areAllQuestsDone(kQuestFactoryPower | kQuestRobotKeys)) {
        arm(self, door);
    } else {
        hintWhenNear(self);
    }
    if (self->flags & kFlagMoving) slide(self, door);
}
