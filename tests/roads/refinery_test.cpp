/*
 * Plays the refinery to its end and checks that a second visit finds it cleared, then times a
 * raygun against a waiting hero. Both tests start at the title and enter kRobotKeysLevel.
 */
#include "roads/legs/refinery.h"

#include <gtest/gtest.h>

#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "fx/trails/point_trail.h"
#include "hero/hero.h"
#include "worlds/factory/refinery/key_shield.h"
#include "worlds/factory/refinery/raygun.h"
#include "worlds/factory/refinery/raygun_blast.h"

namespace {

TEST(Roads, FiveKeysWakeTheGiant) {
    Road road;
    ASSERT_TRUE(road.title());
    ASSERT_TRUE(road.enterLevel(kRobotKeysLevel));
    ASSERT_NO_FATAL_FAILURE(playRefinery(road));

    ASSERT_TRUE(road.enterLevel(kRobotKeysLevel));
    ASSERT_TRUE(road.readOn(300));
    for (const char* type : {"red_raygun", "red_raygun_barrel", "red_key_shield", "HKey"}) {
        EXPECT_EQ(objectNamed(type), nullptr) << type;
    }
    leaveRefinery(road);
}

TEST(Roads, RaygunsWarmUpAndThenHitTheHero) {
    Road road;
    ASSERT_TRUE(road.title());
    ASSERT_TRUE(road.enterLevel(kRobotKeysLevel));
    const RwV3d gun = objectNamed("blue_raygun")->pos;
    // The offset is 1.2 long: the root of 0.64 + 0.16 + 0.64. From there the gun must hold its
    // fire for 640 frames.
    road.aim(gun + RwV3d{0.8f, 0.4f, 0.8f}, gun);
    EXPECT_FALSE(road.waitUntil([] { return objectRunning(raygunBlastCode) != nullptr; }, 640));

    // Taken while no blast is running, so later trails beyond this number must each belong to a
    // blast.
    const std::size_t otherTrails = objectsRunning(pointTrailCode).size();
    const int health = dorrelStats.health;
    ASSERT_TRUE(road.readUntil([] { return dorrelInst->hitLink != nullptr; }, 2000));
    road.look("raygun");
    // The hit is noted on the hero before his health drops, hence the short wait.
    road.wait(3);
    EXPECT_LT(dorrelStats.health, health);

    // A trail outlives its blast by one frame, and another gun's blast may have just burst.
    const auto noTrailIsLeftOver = [&] {
        return objectsRunning(pointTrailCode).size() == otherTrails + objectsRunning(raygunBlastCode).size();
    };
    EXPECT_TRUE(road.waitUntil(noTrailIsLeftOver, 3));
}

}  // namespace
