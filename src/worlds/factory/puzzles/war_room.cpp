/*
 * Counts the enemies inside a box, frame by frame, and switches kSwitchWarRoomEmpty by the result.
 * Enemies report through iAmALevel12Enemy(), and tallyWarRoom() then shows the count and starts a
 * new one. A count of -1 means that the last tally found nobody.
 */
#include "worlds/factory/puzzles/war_room.h"

#include <algorithm>
#include <cmath>

#include "worlds/factory/factory_state.h"

namespace {

// The first count may have caught only those that run before the controller, so the total is the second.
void noteTotal(FactoryState& factory) {
    if (factory.warRoomTotal >= 0) return;
    if (factory.warRoomTotalState == WarRoomTotal::None) {
        factory.warRoomTotalState = WarRoomTotal::FirstSeen;
    } else {
        factory.warRoomTotal = factory.warRoomCount;
        factory.warRoomTotalState = WarRoomTotal::Recorded;
    }
}

}  // namespace

void instSetup_lvl12WarRoom(int slot) {
    Instance* marker = instanceAt(slot);
    if (!marker) return;
    marker->scale *= 0.05f;
    // Made positive, since a mirrored marker would swap the box's corners and nothing could be
    // inside. A scale of 10 gives a half of 0.5.
    const RwV3d half{std::abs(marker->scale.x), std::abs(marker->scale.y), std::abs(marker->scale.z)};
    g_factory.warRoomMin = marker->pos - half;
    g_factory.warRoomMax = marker->pos + half;
}

bool isInWarRoom(const RwV3d& point) {
    const RwV3d& low = g_factory.warRoomMin;
    const RwV3d& high = g_factory.warRoomMax;
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
           point.z <= high.z;
}

void iAmALevel12Enemy(const Instance* enemy) {
    // Raises -1 to 0 first, so that one enemy after an empty frame counts as 1.
    if (isInWarRoom(enemy->pos)) g_factory.warRoomCount = std::max(g_factory.warRoomCount, 0) + 1;
}

void tallyWarRoom() {
    FactoryState& factory = g_factory;
    factory.warRoomShown = std::max(factory.warRoomCount, 0);
    if (factory.warRoomCount > 0) {
        noteTotal(factory);
        factory.warRoomCount = 0;
        factory.liveMask &= ~switchBit(kSwitchWarRoomEmpty);
    } else if (factory.warRoomCount == 0) {
        // The first empty tally only marks the count, and the second turns the switch on. After a
        // frame with 3 enemies the count goes 0, -1, then the switch.
        factory.warRoomCount = -1;
    } else {
        factory.turnOn(kSwitchWarRoomEmpty);
    }
}
