/*
 * Covers the hero's stays in the house: hearing out the talk that opens the next door, flying
 * through it and, at the end, watching the credits run on to the title. The thread is houseStage,
 * which goes up by one for each door. The same number picks the door in doorOfStage, so leaveHouse
 * needs a stage whose door already stands open.
 */
#include "roads/legs/house.h"

#include <gtest/gtest.h>

#include <array>

#include "drive/game_state.h"
#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "hero/companions/talker.h"
#include "hero/hero.h"

namespace {

Instance* doorOfStage(int stage) {
    constexpr std::array kDoors{"hdoor04", "hdoor01", "hdoor03", "hdoor02"};
    // Stage 1 reads index 0, hdoor04; at throws for a stage outside 1 to 4.
    return objectNamed(kDoors.at(stage - 1));
}

void expectDoorOpens(Road& road, int stage) {
    ASSERT_TRUE(road.readUntil([&] { return dorrelPuzzles.houseStage == stage; }));
    const Instance* door = doorOfStage(stage);
    // The swing must end in frame 69 or 70: after 68 the angle is still above -140, and 2 frames
    // later it is exactly that.
    road.wait(68);
    EXPECT_GT(door->angY, -140.0f);
    road.wait(2);
    EXPECT_EQ(door->angY, -140.0f);
    road.look("door" + std::to_string(stage));
    ASSERT_TRUE(road.readOn());
    EXPECT_EQ(dorrelPuzzles.houseStage, stage);
}

}  // namespace

void playOpening(Road& road) {
    ASSERT_TRUE(road.readOn());
    Instance* nimsy = objectNamed("nimsy");
    ASSERT_TRUE(road.talkTo(nimsy));
    EXPECT_EQ(dorrelPuzzles.houseStage, 0);

    ASSERT_TRUE(road.waitUntil([&] { return nimsy->code == npcCode; }, 900)) << "she never ends her walk";
    road.aim(nimsy->pos + RwV3d{-0.2f, 0.05f, -0.2f}, nimsy->pos);
    expectDoorOpens(road, 1);
}

// The sum is taken before the wait begins: coming home at stage 1, it waits for stage 2 and checks
// hdoor01.
void playHomecoming(Road& road) { expectDoorOpens(road, dorrelPuzzles.houseStage + 1); }

void leaveHouse(Road& road, int stage, int destination) {
    const RwV3d doorway = doorOfStage(stage)->pos + RwV3d{0.3f, 0.42f, 0.0f};
    ASSERT_TRUE(road.flyAt(doorway + RwV3d{0.0f, 0.0f, 0.8f}, doorway, [&] { return newlevel == destination; }))
        << gameStateJson();
    ASSERT_TRUE(road.arriveIn(destination));
}

void playEnding(Road& road) {
    ASSERT_TRUE(road.readUntil([] { return CREDIT_MENU; }));
    road.wait(600);
    road.look("credits");
    ASSERT_TRUE(road.waitUntil([] { return level == kTitleLevel && MAIN_MENU_FLAG; }, 30000));
    EXPECT_EQ(dorrelPuzzles.done, 0);
    EXPECT_EQ(dorrelPuzzles.houseStage, 0);
}
