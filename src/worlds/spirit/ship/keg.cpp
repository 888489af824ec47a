/*
 * Lets the hero carry kegs to the door and counts the deliveries. A keg runs carrykegCode until it
 * is let go at its target, then carryKegDropCode until it lands. The count is shared by the kegs
 * through dorrelPuzzles, and a landing that finds it at the goal arms the door.
 */
#include "worlds/spirit/ship/keg.h"

#include <cmath>

#include "frontend/quest_progress.h"
#include "fx/pickups/pickup.h"
#include "hero/hero.h"
#include "world/sound_controllers.h"
#include "world/waypoints.h"
#include "worlds/spirit/ship/carrying.h"
#include "worlds/spirit/ship/hold_door.h"

namespace {

constexpr float kActiveRange = 0.9f;
constexpr float kDeliveryHeight = 0.08f;

void playKegSound(const Instance* self, int id) {
    init_SoundFXCount(kBankSounds, self->pos, id, kPositional, 42, 3.0f, 1.5f);
}

void armDoor(Instance* door) {
    if (door) {
        door->code = shipDoorBlowItUp;
        door->flags |= kFlagHomingTarget;
    }
    if (const AiPathNode* node = findWaypoint("AI Node12")) {
        initPickup(node->position, kPickupFire, kRespawnWhenOutOfFire, nullptr);
    }
}

}  // namespace

void script_setupCarrykeg(Instance* self) {
    setUpCarriable(self, "shipdoor", carrykegCode);
    // Each keg's setup clears the shared count, so the setups must all have run before the first
    // delivery.
    dorrelPuzzles.kegsDelivered = 0;
}

void carrykegCode(Instance* self) {
    if (self->camDist > kActiveRange) return;

    const auto& keg = record<Carriable>(self);
    const bool atDoor = stepCarrying(self);
    if (keg.carryState == CarryState::PickedUp) playKegSound(self, kSoundKegGrab);
    if (!atDoor || std::fabs(keg.targetIndex->pos.y - self->pos.y) >= kDeliveryHeight) return;

    letGo(self, dorrelInst->vel.y, carryKegDropCode);
    // Counted at release but tested on landing, so the door is not armed while the last keg is
    // still in the air.
    ++dorrelPuzzles.kegsDelivered;
    playKegSound(self, kSoundKegDrop);
}

void carryKegDropCode(Instance* self) {
    auto& keg = record<Carriable>(self);
    if (keg.carryState != CarryState::Falling || !stepFalling(self, 0.2f, 0.0f)) return;

    keg.carryState = CarryState::Landed;
    if (dorrelPuzzles.kegsDelivered == kKegsGoal) armDoor(keg.targetIndex);
}
