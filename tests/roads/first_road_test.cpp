// A newcomer's first minutes, by pad alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "fx/shots/spirit_blast.h"
#include "hero/companions/quest_engine.h"
#include "hero/companions/talker.h"
#include "hero/hero.h"
#include "support/pilot.h"

namespace {

// Samples swing both ways around zero, so the size is compared and not the sign. Anything up to
// 200 still counts as silence.
bool isAudible() {
    return std::ranges::any_of(consoleLastSound(), [](int sample) { return std::abs(sample) > 200; });
}

TEST(Roads, FirstRoad) {
    Road road;
    ASSERT_TRUE(road.newGame());
    ASSERT_TRUE(road.readOn());
    EXPECT_TRUE(road.waitUntil(isAudible, 60));

    road.tap(kPADButtonA);
    EXPECT_NE(objectRunning(spiritBlastCode), nullptr);

    Pilot pilot(road);
    const auto talking = [] { return CHAR_FLAG; };
    ASSERT_TRUE(pilot.follow({{0.0f, 0.45f, 0.7f}}));
    ASSERT_TRUE(pilot.flyUntil(objectNamed("grngem")->pos, [] { return dorrelStats.totalGems > 0; }));
    ASSERT_TRUE(road.readOn() && pilot.follow({{0.0f, 0.45f, 1.6f}, {0.0f, 0.45f, 0.5f}}));
    ASSERT_TRUE(pilot.flyUntil(objectNamed("pickLife")->pos, [] { return MENU_FLAG; }));
    ASSERT_TRUE(road.readOn());

    constexpr float kEastWall = 2.4f;
    // The target lies 1.0 behind the wall, so the flight has to fail by running out of its 400
    // frames. The next check rules out that he was held up earlier: he must end between 2.2 and
    // 2.4.
    EXPECT_FALSE(pilot.flyUntil(
        {kEastWall + 1.0f, 1.0f, -0.6f}, [] { return dorrelInst->pos.x > kEastWall; }, 400));
    EXPECT_GT(dorrelInst->pos.x, kEastWall - 0.2f);

    // She walks off between her two talks, and has to be met face to face.
    const Instance* nimsy = objectNamed("nimsy");
    const RwV3d toHead{0.0f, 0.1f, 0.0f};
    ASSERT_TRUE(pilot.follow({{0.0f, 0.3f, -1.6f}}) && pilot.flyUntil(nimsy->pos + toHead, talking) && road.readOn());
    // Her position is read only when a flight begins, so the second approach has to wait until she
    // has stopped walking, which shows in her code being npcCode again.
    ASSERT_TRUE(road.waitUntil([&] { return nimsy->code == npcCode; }, 900));
    ASSERT_TRUE(pilot.follow({{-0.9f, 0.3f, -3.4f}, {-0.7f, 0.3f, -4.3f}}));
    ASSERT_TRUE(pilot.flyUntil(nimsy->pos + toHead, talking) && road.readOn());
    ASSERT_EQ(dorrelPuzzles.houseStage, 1);

    ASSERT_TRUE(pilot.follow({{-1.6f, 0.42f, -3.7f}}));
    // The target is well past the doorway; the flight ends as soon as the level request appears,
    // and arriveIn then waits for the change itself.
    ASSERT_TRUE(pilot.flyUntil({-1.65f, 0.42f, -6.0f}, [] { return newlevel == 1; }));
    ASSERT_TRUE(road.arriveIn(1));
    EXPECT_EQ(questNum, 0);
    EXPECT_TRUE(road.waitUntil(isAudible, 120));
}

}  // namespace
