/*
 * Opens the house's doors by turning them 140 degrees from where they were placed. setupHdoor
 * works out the open yaw; hDoorCode, once it is set as a door's code, turns the door to that yaw
 * and then clears itself.
 */
#include "worlds/house/house_door.h"

#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"

namespace {

constexpr float kSwing = 140.0f;
constexpr float kSwingStep = 2.0f;

struct HouseDoor {
    float openYaw = 0.0f;
};

}  // namespace

void setupHdoor(int slot) {
    Instance* self = &inst[slot];
    lightMeOff(self);
    record<HouseDoor>(self).openYaw = self->angY - kSwing;
}

void hDoorCode(Instance* self) {
    const float openYaw = record<HouseDoor>(self).openYaw;
    setAtomicFlags(self, kAtomicRender);
    self->angY -= kSwingStep;
    if (self->angY <= openYaw) {
        self->angY = openYaw;
        self->code = nullptr;
    }
    self->scale = uniform(1.0f);
    posRotObjectScale(self);
}

void openHouseDoorAtOnce(Instance* self) {
    if (!self) return;
    // Turns from the present yaw, so a second call would turn the door too far.
    self->angY -= kSwing;
    posRotObject(self);
    setAtomicFlags(self, kAtomicRender);
}
