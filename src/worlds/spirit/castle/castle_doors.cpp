/*
 * Hangs the two doors and opens them when no seal is left. On its first frame the left door claims
 * the standing seals and finds the right door, and from then on it copies its counts to globals.
 * When all three are zero it marks the quest done, parks the hero, starts a scene and turns both
 * doors a degree a frame. With both open and input unlocked it starts the next scene and stops.
 */
#include "worlds/spirit/castle/castle_doors.h"

#include "frame/maths.h"
#include "frontend/quest_progress.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "hero/parking.h"
#include "script/generic/placement.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/spirit/castle/boundary.h"

namespace {

constexpr float kOpenAngle = 90.0f;

// Which way a door's yaw runs as it opens.
constexpr float kLeftWay = -1.0f;
constexpr float kRightWay = 1.0f;

void hang(Instance* self, float way) {
    // Taken before the door is turned, so it holds the closed yaw even when the quest is done.
    record<CastleDoor>(self).closedYaw = toInt(self->angY);
    if (!isQuestDone(kQuestSeals)) return;
    self->angY += way * kOpenAngle;
    posRotObject(self);
}

void countSeals(Instance* self, CastleDoor& door) {
    for (Instance* other : listedObjects()) {
        // Known by its code, so lvl10Door_initInstRight must have run by this frame.
        if (other->code == lvl10Door_code2) door.rightDoor = other;
        if (!isStandingSeal(other)) continue;
        auto& seal = record<Seal>(other);
        if (seal.sealDoor) continue;
        ++door.sealsLeft(seal.sealKind);
        seal.sealDoor = self;
    }
    door.counted = true;
    g_totalNormalSealCounter = door.normalLeft;
    g_totalIceSealCounter = door.iceLeft;
    g_totalFireSealCounter = door.fireLeft;
}

// The hero stays parked until the end of the talk that the closing scene leads to.
void unseal(const Instance* self, CastleDoor& door) {
    door.doorsOpening = true;
    dorrelMatrix_vectorsToAngles();
    globalTomAnim_playLabel("open_doors");
    dorrelPuzzles.done |= kQuestSeals;
    dorrelInst->code = dorrelInst->savedCode = playerWaitCode;
    init_SoundFXCount(kBankSounds, self->pos, kSoundMetalDoorOpen, kPositional, 218, 1.0f, 100.0f);
}

// One degree. True once the door stands open.
bool swing(Instance* self, float way) {
    const float openYaw = static_cast<float>(record<CastleDoor>(self).closedYaw) + way * kOpenAngle;
    self->angY += way;
    // Multiplying by way lets one test serve both directions: from 180 the left door stops at -90
    // >= -90 and the right at 270 >= 270. Further calls are set back to openYaw, so a door can
    // wait there for the other.
    const bool open = way * self->angY >= way * openYaw;
    if (open) self->angY = openYaw;
    posRotObject(self);
    return open;
}

void swingBoth(Instance* self, const CastleDoor& door) {
    // Both results are taken before the test, so both doors move on each call. A missing right
    // door counts as open.
    const bool rightOpen = !door.rightDoor || swing(door.rightDoor, kRightWay);
    const bool leftOpen = swing(self, kLeftWay);
    if (!leftOpen || !rightOpen || !g_tomAnim.inputUnlocked) return;
    // Makes lvl10Door_code return at once from now on, so the scene is started one time.
    self->flags |= kFlagTrigger;
    globalTomAnim_playLabel("vanwin1_setup");
}

}  // namespace

void lvl10Door_initInstLeft(int slot) {
    hang(&inst[slot], kLeftWay);
    inst[slot].code = isQuestDone(kQuestSeals) ? nullptr : lvl10Door_code;
}

void lvl10Door_initInstRight(int slot) {
    hang(&inst[slot], kRightWay);
    inst[slot].code = lvl10Door_code2;
}

void lvl10Door_code(Instance* self) {
    if (self->flags & kFlagTrigger) return;
    auto& door = record<CastleDoor>(self);
    if (!door.counted) countSeals(self, door);
    g_normalSealCounter = door.normalLeft;
    g_iceSealCounter = door.iceLeft;
    g_fireSealCounter = door.fireLeft;

    if (!door.doorsOpening && door.normalLeft == 0 && door.iceLeft == 0 && door.fireLeft == 0) unseal(self, door);
    if (door.doorsOpening) swingBoth(self, door);
    posRotObject(self);
}
