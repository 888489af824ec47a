/*
 * Sits through the robot's rise and the doctor's speech, then wins the fight in two parts. Shots
 * at the chest first wear down staggerPoints until the robot plays its hit clip and loses its
 * homing flag; after that the same shots take hitPoints until it dies. Both parts use
 * shootAtChest, which follows the chest bone as it moves. The death starts the level change, which
 * playRobotBoss follows to the house.
 */
#include "roads/legs/robot_boss.h"

#include <gtest/gtest.h>

#include "frame/level_request.h"
#include "frontend/screen_flags.h"
#include "frontend/settings.h"
#include "hero/companions/quest_engine.h"
#include "script/generic/bone_space.h"
#include "world/animation.h"
#include "worlds/factory/robot/robot.h"

namespace {

constexpr int kMostShots = 400;

// A plain shot at the robot's chest, from straight before it.
void shootAtChest(Road& road, Instance* robot) {
    const RwMatrix chest = boneMatrix(robot, record<RobotBoss>(robot).weakPoint);
    if (!heroIsFree()) road.readOn();
    Road::topUp();
    // The chest's forward axis is flattened first, so the hero stands level with the chest, 0.7
    // away, even when the robot leans.
    road.shoot(chest.pos + unit(horizontal(chest.at)) * 0.7f, chest.pos);
}

bool isBare(const Instance* robot) { return !(robot->flags & kFlagHomingTarget); }

}  // namespace

void meetRobotBoss(Road& road) {
    Instance* robot = objectRunning(robotBossCode);
    ASSERT_TRUE(robot);
    const auto& boss = record<RobotBoss>(robot);
    ASSERT_TRUE(road.waitUntil([&] { return boss.introTimer == 150; }, 400));
    road.look("robot-rising");
    ASSERT_TRUE(road.waitUntil([] { return CHAR_FLAG; }, 155));
    EXPECT_NEAR(boss.platform->pos.y, 0.0f, 0.001f);
    road.wait(70);
    road.look("robot-doctor");
    ASSERT_TRUE(road.readOn());
    EXPECT_EQ(boss.introTimer, 0);
    EXPECT_TRUE(isQuestGiven(kQuestRobot));
}

void playRobotBoss(Road& road) {
    ASSERT_NO_FATAL_FAILURE(meetRobotBoss(road));
    ASSERT_TRUE(road.selectShot(kSelectNormal));
    Instance* robot = objectRunning(robotBossCode);
    const auto& boss = record<RobotBoss>(robot);

    int shots = 0;
    int bodyHits = 0;
    // Both loops share the limit of 400 shots, so a long first part leaves fewer for the second.
    for (; robot->clip != kRobotHit && shots < kMostShots; ++shots) {
        const int before = boss.staggerPoints;
        shootAtChest(road, robot);
        // Counted by its effect, so a shot that misses adds to shots alone.
        bodyHits += boss.staggerPoints != before;
    }
    EXPECT_EQ(bodyHits, 21);
    EXPECT_EQ(boss.hitPoints, HARD_DIFFICULTY ? 65 : 45);
    ASSERT_TRUE(road.waitUntil([&] { return isBare(robot); }, 120));
    road.wait(10);
    road.look("robot-stunned");

    int weakHits = 0;
    for (; robot->clip != kRobotDying && shots < kMostShots; ++shots) {
        const int before = boss.hitPoints;
        shootAtChest(road, robot);
        weakHits += boss.hitPoints != before;
    }
    ASSERT_EQ(robot->clip, kRobotDying);
    // Both figures fit 2 points a hit: 45 needs 22 hits to reach 1 and a 23rd to finish, 65 needs
    // 32 and a 33rd.
    EXPECT_EQ(weakHits, HARD_DIFFICULTY ? 33 : 23);
    EXPECT_GT(g_levelChanged, 510);
    road.wait(60);
    road.look("robot-dying");

    ASSERT_TRUE(road.readUntil([] { return isQuestDone(kQuestRobot); }, 240));
    EXPECT_NEAR(g_levelChanged, 300, 1);
    EXPECT_EQ(newlevel, kHouseLevel);
    road.wait(100);
    road.look("robot-win");
    EXPECT_EQ(questNum, kPhaseSecondQuest);
    ASSERT_TRUE(road.arriveIn(kHouseLevel, 300));
}
