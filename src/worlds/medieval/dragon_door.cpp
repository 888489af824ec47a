/*
 * Runs a door of two leaves from the placed one, which holds the record and moves the other, since
 * that has no code of its own. At first it only shows or clears the hint, until a scene cue makes
 * it create the keys. The keys' controller later sets `openNow` in the record, and the leaves then
 * swing apart.
 */
#include "worlds/medieval/dragon_door.h"

#include "frontend/dialogue.h"
#include "frontend/hints.h"
#include "frontend/screen_flags.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/banks/sound_ids.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/dragon_door_keys.h"

namespace {

constexpr int kCuePlaceKeys = 593;
constexpr int kHintLockedDoor = 0;
constexpr RwV3d kOtherHinge{1.105f, 0.0f, 0.0f};
constexpr RwRGBA kDoorTint{65, 65, 95, 0};
constexpr float kSwingStep = 0.25f;
constexpr float kOpenYaw = -90.0f;

void dressLeaf(Instance* leaf) {
    leaf->flags |= kFlagVisibilityTested;
    leaf->tint = kDoorTint;
    posRotObject(leaf);
}

void waitForKeys(Instance* self, DragonDoor& door) {
    if (g_setMe == kCuePlaceKeys) {
        setupBigDoorsKey(self->pos,
                         {g_objTOC_findIndexForName("key1"), g_objTOC_findIndexForName("key2"),
                          g_objTOC_findIndexForName("key3"), g_objTOC_findIndexForName("key4")},
                         self);
        // Ends the waiting for good, so the cue cannot create a second set of keys on the next
        // frame.
        door.keysPlaced = true;
    } else if (self->camDist > 3.0f && door.messageShown) {
        // The hint comes up within 1.0 and is armed again only beyond 3.0, so it does not flicker
        // when the camera hovers at one limit.
        door.messageShown = false;
        if (MENU_FLAG) clearDialogText();
    } else if (self->camDist < 1.0f && !door.messageShown) {
        init_Menu(kHintLockedDoor);
        door.messageShown = true;
    }
}

void swingOpen(Instance* self, DragonDoor& door) {
    if (door.openSoundPending) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundDragonDoorOpen, kPositional, 99, 5.0f, 100.0f);
        door.openSoundPending = false;
    }
    self->angY += kSwingStep;
    if (door.otherLeaf) door.otherLeaf->angY -= kSwingStep;
    // From a yaw of -180, 360 steps of 0.25 reach exactly -90, and the next one passes it and ends
    // the swing.
    if (self->angY > kOpenYaw) door.opened = true;
}

}  // namespace

int setupBigDoors(int slot) {
    Instance* self = &inst[slot];
    Instance* other = instanceAt(init_inst(self->pos + kOtherHinge, self->tocIndex, InstanceKind::Model, nullptr));
    if (other) {
        other->angY = self->angY + 180.0f;
        dressLeaf(other);
    }
    self->code = bigDoors;
    record<DragonDoor>(self) = {.otherLeaf = other};
    dressLeaf(self);
    return slot;
}

void bigDoors(Instance* self) {
    auto& door = record<DragonDoor>(self);
    if (!door.keysPlaced) return waitForKeys(self, door);
    // Out of range the swing pauses, and it goes on from the same yaw later.
    if (self->camDist > kDragonDoorRange) return;
    if (door.openNow && !door.opened) swingOpen(self, door);
    if (!self->visible) return;
    posRotObject(self);
    if (door.otherLeaf) posRotObject(door.otherLeaf);
}
