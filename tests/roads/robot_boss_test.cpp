/*
 * Fights the robot boss and its steel spiders in the hall. Two tests play the whole fight, one of
 * them on hard; the others bring the hall to a chosen point with the helpers, delete whichever
 * side would interfere, and check single attacks and spider states. The helpers must run in order:
 * title, level, then the meeting with the robot, after which it can be found by its code.
 */
#include "roads/legs/robot_boss.h"

#include <gtest/gtest.h>

#include <set>

#include "enemies/spider/spider.h"
#include "enemies/spider/states.h"
#include "enemies/spider/thread.h"
#include "frame/level_request.h"
#include "frontend/settings.h"
#include "fx/shots/laser_beam.h"
#include "hero/hero.h"
#include "worlds/factory/robot/grab_beam.h"
#include "worlds/factory/robot/missile.h"
#include "worlds/factory/robot/robot.h"

namespace {

// A failed ASSERT leaves just this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
// to stop as well.
void enterHall(Road& road) {
    ASSERT_TRUE(road.title());
    ASSERT_TRUE(road.enterLevel(kRobotBossLevel));
}

// With the robot out of the way, and the spiders awake.
void enterAmongSpiders(Road& road) {
    ASSERT_NO_FATAL_FAILURE(enterHall(road));
    ASSERT_NO_FATAL_FAILURE(meetRobotBoss(road));
    del_inst(objectRunning(robotBossCode));
    ASSERT_TRUE(road.readUntil([] { return objectRunning(spiderCode) != nullptr; }, 900));
    road.wait(2);
}

// Returns the first running spider whose floor flag equals the wanted value, or null, which
// callers have to check.
Instance* spiderOnFloor(bool wanted) {
    for (Instance* spider : objectsRunning(spiderCode)) {
        if (record<Spider>(spider).is(SPIDER_ON_FLOOR) == wanted) return spider;
    }
    return nullptr;
}

TEST(Roads, TheRobotFallsToPlainShots) {
    Road road;
    ASSERT_NO_FATAL_FAILURE(enterHall(road));
    playRobotBoss(road);
}

TEST(Roads, TheRobotLastsLongerOnHard) {
    Road road;
    ASSERT_TRUE(road.title());
    HARD_DIFFICULTY = true;
    ASSERT_TRUE(road.enterLevel(kRobotBossLevel));
    // Entering the level must not have reset the choice made after the title, or the fight would
    // be the plain one again.
    ASSERT_TRUE(HARD_DIFFICULTY);
    playRobotBoss(road);
}

TEST(Roads, EachOfTheRobotsAttacksHurts) {
    Road road;
    ASSERT_NO_FATAL_FAILURE(enterHall(road));
    // With the spiders gone, lost health can be put down to the robot.
    for (Instance* spider : objectsNamed("steel_spider")) del_inst(spider);
    ASSERT_NO_FATAL_FAILURE(meetRobotBoss(road));
    Instance* robot = objectRunning(robotBossCode);
    const RwV3d start = robot->pos;
    float roamed = 0.0f;

    // A shot provokes an attack, which the hero then sits out at a little distance.
    std::set<int> harmless{kRobotLaser1,   kRobotLaser2,   kRobotLaser3,
                           kRobotGunBurst, kRobotGrabbing, kRobotMissileSalvo};
    for (int round = 0; round < 100 && !harmless.empty(); ++round) {
        ASSERT_TRUE(road.readUntil([&] { return robot->clip == kRobotRoaming && heroIsFree(); }, 600));
        // Points from the robot towards x = 1, z = 0, so the hero stays on the inner side: a robot
        // at (3, 0, 0) gives (-1, 0, 0).
        const RwV3d side = unit(horizontal(kAxisX - robot->pos));
        road.shoot(robot->pos + side * 0.9f, robot->pos);
        // If the shot provoked nothing this is still kRobotRoaming, which is not in the set, so
        // the round changes nothing.
        const int attack = robot->clip;
        bool hurt = false;
        Road::topUp();
        road.aim(robot->pos + side * 2.0f, robot->pos);
        const auto over = [&] {
            // Has to come before the top-up, which would wipe out the sign of a hit.
            hurt = hurt || dorrelStats.health < MAX_HEALTH;
            Road::topUp();
            return robot->clip != attack;
        };
        road.waitUntil(over, 90);
        if (harmless.contains(attack)) road.look("robot-attack-" + std::to_string(attack));
        road.readUntil(over, 400);
        road.wait(2);
        // Called once more for its side effect, to count damage that arrives just after the
        // attack's clip has ended.
        over();
        if (hurt) harmless.erase(attack);
        roamed = std::max(roamed, RwV3dLength(robot->pos - start));
    }
    // Compared with an empty set, not just tested for emptiness, so that a failure prints the
    // attacks left over.
    EXPECT_EQ(harmless, std::set<int>{});
    EXPECT_GT(roamed, 1.0f);

    // Their beams and missiles do not outlast the robot for long.
    del_inst(robot);
    road.wait(200);
    for (const InstanceCode code : {grabBeamCode, laserBeamCode, missileCode}) EXPECT_EQ(objectRunning(code), nullptr);
}

TEST(Roads, ASpiderAttacksFreezesAndBurstsIntoBabies) {
    Road road;
    ASSERT_NO_FATAL_FAILURE(enterAmongSpiders(road));
    const InstanceRef spider = spiderOnFloor(true);
    ASSERT_TRUE(spider);
    const auto& state = record<Spider>(spider);

    // Aims again at every check, because the spider walks, and counts just a hit by a laser beam
    // whose timer is at 0.
    const auto burnt = [&] {
        road.aim(spider->pos + RwV3d{0.5f, 0.4f, 0.0f}, spider->pos);
        Road::topUp();
        return dorrelInst->hitLink && dorrelInst->hitLink->code == laserBeamCode && dorrelInst->hitTimer == 0;
    };
    ASSERT_TRUE(road.readUntil(burnt, 3000));
    road.look("spider");
    road.wait(2);
    EXPECT_LT(dorrelStats.health, MAX_HEALTH);

    const RwV3d above{0.1f, 0.5f, 0.0f};
    dorrelStats.iceAmmo = 10;
    ASSERT_TRUE(road.readOn());
    ASSERT_TRUE(road.selectShot(kSelectIce));
    ASSERT_TRUE(road.shootUntil(
        spider, above, [&] { return state.is(SPIDER_FROZEN); }, 10));
    const RwV3d frozenAt = spider->pos;
    road.wait(300);
    EXPECT_EQ(spider->pos, frozenAt);
    // Together with the wait above, the ice lasts between 300 and 362 frames.
    EXPECT_TRUE(road.waitUntil([&] { return !state.is(SPIDER_FROZEN); }, 62));

    const std::size_t before = objectsRunning(spiderCode).size();
    ASSERT_TRUE(road.selectShot(kSelectNormal));
    ASSERT_TRUE(road.shootUntil(
        spider, above, [&] { return state.is(SPIDER_DEAD); }, 20));
    // The burst adds one object running the spider code; the dead spider itself may take 51 more
    // frames to go.
    EXPECT_EQ(objectsRunning(spiderCode).size(), before + 1);
    EXPECT_TRUE(road.waitUntil([&] { return !spider; }, 51));
}

TEST(Roads, ASpiderShotOffItsThreadLandsEvenWhenFrozenOnTheWay) {
    Road road;
    ASSERT_NO_FATAL_FAILURE(enterAmongSpiders(road));
    const InstanceRef spider = spiderOnFloor(false);
    ASSERT_TRUE(spider);
    const auto& state = record<Spider>(spider);
    const auto dangles = [&] {
        Road::topUp();
        // Waits until it hangs low enough to be shot from beside it.
        return state.is(SPIDER_ON_THREAD) && spider->pos.y < 2.4f;
    };
    ASSERT_TRUE(road.readUntil(dangles, 20000));
    // Held before the shot, so that the thread can be seen to vanish when the spider falls.
    const InstanceRef thread = state.threadSlot;
    ASSERT_EQ(thread->code, spiderThreadCode);

    dorrelStats.iceAmmo = 10;
    ASSERT_TRUE(road.selectShot(kSelectIce));
    ASSERT_TRUE(road.shootUntil(
        spider, {0.4f, 0.0f, 0.0f}, [&] { return state.is(SPIDER_FALLING); }, 10));
    EXPECT_FALSE(thread);
    const int hitPoints = state.hitPoints;
    // Hits it again with ice from almost straight below, in the air; the next check makes sure
    // that it had not landed yet.
    ASSERT_TRUE(road.shootUntil(
        spider, {0.0f, -0.45f, 0.02f}, [&] { return state.hitPoints < hitPoints; }, 3));
    ASSERT_TRUE(state.is(SPIDER_FALLING));

    ASSERT_TRUE(road.waitUntil([&] { return state.is(SPIDER_ON_FLOOR); }, 200));
    EXPECT_EQ(state.aiState, spiderAiWait);
    EXPECT_LT(spider->pos.y, 0.2f);
}

}  // namespace
