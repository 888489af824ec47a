/*
 * Plays the fairground level with a scripted player and checks the game's globals after each
 * stretch: the cannon quest and its limits, the galleries, the ways into the tents, the balloons,
 * the plane clowns and the rides. A test starts with arrive, which enters the level with the given
 * quests already done, or with takeQuest, which goes on to accept the mascot's quest. From there
 * it moves the hero through the Road and reads the outcome mainly from dorrelPuzzles and
 * g_lvl06_flags. Quests are set before the level is entered, because what stands there depends on
 * them.
 */
#include "roads/legs/fairground.h"

#include <gtest/gtest.h>

#include "enemies/common/freeze.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frontend/screen_flags.h"
#include "fx/shots/enemy_bullet.h"
#include "fx/shots/plane_gun.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/measure.h"
#include "worlds/carnival/activity_block.h"
#include "worlds/carnival/cannon_bullet.h"
#include "worlds/carnival/hot_air_balloon.h"
#include "worlds/carnival/mini_games.h"
#include "worlds/carnival/parts.h"
#include "worlds/carnival/plane_clown.h"
#include "worlds/house/portal.h"

namespace {

void arrive(Road& road, int done = 0) {
    ASSERT_TRUE(road.title());
    dorrelPuzzles.done = done;
    ASSERT_TRUE(road.enterLevel(kFairgroundLevel));
    road.wait(2);
}

void takeQuest(Road& road) {
    arrive(road);
    ASSERT_TRUE(road.readOn());
    ASSERT_TRUE(road.talkTo(objectNamed("mascot")));
}

// Prizes that have not been won are taken where they are hidden, under the ground.
void grabBlock(Road& road, Instance* block) {
    // The condition has a side effect: it puts the hero back on the block at each look, until the
    // block runs other code than the one that waits to be picked up.
    const auto taken = [&] {
        road.place(RwV3d(block->pos));
        return block->code != lvl06_actBlock_code_pickMeUp;
    };
    ASSERT_TRUE(road.waitUntil(taken, 10));
}

void removeAll(std::initializer_list<std::string_view> types) {
    for (const std::string_view type : types) {
        for (Instance* object : objectsNamed(type)) del_inst(object);
    }
}

// Until the deletion pass, as in every search of the objects.
TEST(Roads, TheFirstPartOfATypeMayBeOnItsWayOut) {
    Road road;
    arrive(road);
    Instance* newest = createPart("balloon0", {}, uniform(1.0f), {});
    ASSERT_NE(newest, nullptr);
    del_inst(newest);
    // No frame has run since del_inst, so the part is still listed, and as the newest it is found
    // before the level's own balloon0.
    EXPECT_EQ(firstOfType("balloon0"), newest);
}

TEST(Roads, CircusCannon) {
    Road road;
    arrive(road);
    ASSERT_NO_FATAL_FAILURE(playCannonQuest(road));
    EXPECT_TRUE(objectNamed("tentflap")->code) << "the races are still to be won";

    ASSERT_TRUE(road.enterLevel(kFairgroundLevel));
    road.wait(3);
    for (const char* gone : {"mascot", "actblk1", "actblk6", "balloon0", "hABCannonBase", "hABCannonGun"}) {
        EXPECT_FALSE(objectNamed(gone)) << gone;
    }
}

TEST(Roads, TheCannonKeepsToItsLimitsAndItsReloadTime) {
    Road road;
    takeQuest(road);
    for (Instance* block : objectsRunning(lvl06_actBlock_code_pickMeUp)) grabBlock(road, block);
    ASSERT_TRUE(road.waitUntil([] { return g_lvl06_flags & kLvl06RidingCannon; }, 200));

    const Instance* gun = objectNamed("circcan2");
    // 300 frames are enough to run into the stops, so exact values show the clamping: the yaw goes
    // 30 degrees either way from 180, the pitch from -60 to 30.
    const struct { float lean, yaw, pitch; } corners[] = {{-1.0f, 210.0f, -60.0f}, {1.0f, 150.0f, 30.0f}};
    for (const auto& corner : corners) {
        road.stick(corner.lean, corner.lean);
        road.wait(300);
        EXPECT_EQ(gun->angY, corner.yaw);
        EXPECT_EQ(gun->angX, corner.pitch);
        EXPECT_EQ(objectNamed("circcan1")->angY, corner.yaw);
    }

    const auto fires = [&] {
        road.hold(kPADButtonA);
        const bool fired = road.waitUntil([] { return objectRunning(lvl06_cirCannon_blurBulletCode); }, 3);
        road.release(kPADButtonA);
        return fired;
    };
    EXPECT_TRUE(fires());
    // The second try comes some 83 frames after the shot and is refused; after 20 more the gun
    // fires again. The refused press must not go off by itself in between.
    road.wait(80);
    EXPECT_FALSE(fires());
    EXPECT_FALSE(road.waitUntil([] { return objectRunning(lvl06_cirCannon_blurBulletCode); }, 20)) << "not stored";
    EXPECT_TRUE(fires());

    ASSERT_TRUE(road.enterLevel(kHouseLevel));
    EXPECT_EQ(g_lvl06_flags, 0u);
}

TEST(Roads, AGalleryThatTheCannonInterruptsGivesTheHeroBack) {
    Road road;
    takeQuest(road);
    for (Instance* block : objectsRunning(lvl06_actBlock_code_pickMeUp)) grabBlock(road, block);
    road.place({0.0f, 1.0f, 4.0f});
    // The wait lets the hero enter the gallery shortly before the cannon calls him, so that it
    // takes over within the 30 frames below.
    road.wait(130);
    road.place(objectNamed("bottlegalgame")->pos + kAxisX * 0.3f, 90.0f);
    ASSERT_TRUE(road.waitUntil([] { return !dorrelInst->code; }, 5));
    ASSERT_TRUE(road.waitUntil([] { return g_lvl06_flags & kLvl06RidingCannon; }, 30));

    // Marks the balloon as hit by the hero, so the test need not aim the gun.
    objectNamed("balloon0")->hitLink = dorrelInst;
    ASSERT_TRUE(road.waitUntil([] { return isQuestDone(kQuestCannon); }, 400));
    EXPECT_TRUE(heroIsFree());
    EXPECT_FALSE(g_lvl06_flags & kLvl06InGallery);
}

TEST(Roads, AGalleryHoldsTheHeroUntilHeHasLost) {
    Road road;
    arrive(road, kQuestCannon);
    ASSERT_TRUE(road.readOn());
    ASSERT_NO_FATAL_FAILURE(enterGallery(road, "shootgalgame"));
    EXPECT_EQ(g_lvl06_maxGoal1, 8) << "harder once the quest is done";
    EXPECT_EQ(g_lvl06_maxGoal2, 4);

    const Instance* stand = objectNamed("shootgalgame");
    road.stick(-1.0f, 0.0f);
    road.hold(kPADButtonL);
    road.wait(200);
    EXPECT_EQ(dorrelInst->pos, stand->pos);
    // Held left for 200 frames he turns no more than 30 degrees from the stand, and does not leave
    // his place.
    EXPECT_NEAR(yawOf(dorMat.at), stand->angY + 30.0f, 0.1f);
    road.letGo();

    // The 200 frames above count as well: 1270 * 0.016 is 20.32 seconds, just short of the limit,
    // which the 20 frames below then pass.
    road.wait(1070);  // 20.5 seconds of 0.016
    EXPECT_FALSE(g_lvl06_flags & kLvl06Lost);
    ASSERT_TRUE(road.waitUntil([] { return g_lvl06_flags & kLvl06Lost; }, 20));
    road.place({0.0f, 1.0f, 4.0f});
    road.wait(3);
    EXPECT_EQ(g_lvl06_flags, 0u);
    EXPECT_EQ(g_lvl06_maxGoal1, 0);
}

TEST(Roads, FairItemsCountOnlyDuringTheQuest) {
    Road road;
    arrive(road);
    ASSERT_TRUE(road.readOn());
    const RwV3d spot{0.0f, 1.0f, 5.0f};
    const InstanceRef piece = createPart("cannon_piece", spot, uniform(1.0f), {});
    const auto touchBoth = [&] {
        road.touch(spot);
        road.touch(objectNamed("actblk3")->pos);
    };
    touchBoth();
    EXPECT_EQ(dorrelPuzzles.carnivalPiecesFound, 0);
    ASSERT_TRUE(road.talkTo(objectNamed("mascot")));
    touchBoth();
    EXPECT_EQ(dorrelPuzzles.carnivalPiecesFound, 2);
    EXPECT_EQ(g_lvl06_curBlocks, 1);
    EXPECT_FALSE(piece);
}

TEST(Roads, TheTentFlapOpensToBothTickets) {
    Road road;
    arrive(road, kQuestCannon);
    ASSERT_TRUE(road.readOn());
    const RwV3d door = objectNamed("tentflap")->pos - kAxisY * 0.45f;
    // Expected to run out its 200 frames: with one of the two quests done the portal stays shut
    // and the hint comes up instead.
    EXPECT_FALSE(road.flyAt(
        door + kAxisZ, door, [] { return portalOn; }, 200));
    EXPECT_TRUE(MENU_FLAG) << "the hint";
    road.place(door + kAxisZ * 2.0f);
    road.wait(3);
    EXPECT_FALSE(MENU_FLAG);

    dorrelPuzzles.done |= kQuestRingRace3;
    ASSERT_TRUE(road.enterLevel(kFairgroundLevel));
    ASSERT_TRUE(road.readUntil([] { return !objectNamed("tentflap")->code; }, 600));
    EXPECT_NEAR(objectNamed("lvl6_curtainl")->scale.z, 0.1f, 0.006f);
    ASSERT_TRUE(road.readOn());
    EXPECT_TRUE(road.talkTo(objectNamed("mascot")));
}

TEST(Roads, TheCannonWonLastOpensTheJacksTentAtOnce) {
    Road road;
    arrive(road, kQuestRingRace3);
    // The level is not entered again after this, so the flap has to notice the second quest while
    // the level runs.
    ASSERT_NO_FATAL_FAILURE(playCannonQuest(road));
    enterJacksTent(road);
}

TEST(Roads, TheParkLeadsToTheBigTopAndTheJacksTent) {
    Road road;
    arrive(road);
    ASSERT_TRUE(road.readOn());
    ASSERT_NO_FATAL_FAILURE(enterBigTop(road));

    dorrelPuzzles.done = kJackDoorQuests;
    ASSERT_TRUE(road.enterLevel(kFairgroundLevel));
    enterJacksTent(road);
}

TEST(Roads, BalloonsShootAtTheHeroAndAreSafeFromHim) {
    Road road;
    arrive(road);
    ASSERT_TRUE(road.readOn());
    removeAll({"planeClown", "clown", "tent"});
    const InstanceRef balloon = objectNamed("balloon0");
    const RwV3d below{balloon->pos.x, 2.5f, balloon->pos.z + 1.0f};
    road.place(below);
    const int health = dorrelStats.health;
    EXPECT_TRUE(road.waitUntil([&] { return dorrelStats.health < health; }, 1500));

    road.shoot(below, balloon->pos + kAxisY);
    road.shootCharged(below, balloon->pos + kAxisY);
    // The condition never holds, so the hero keeps flying at the balloon until flyAt gives up; the
    // ramming is the third attack it has to survive.
    road.flyAt(below, balloon->pos + kAxisY, [] { return false; });
    EXPECT_EQ(objectsRunning(hABalloon_code).size(), 2u);
}

TEST(Roads, PlaneClownsStrafeTheHeroUnlessHeIsInAGame) {
    Road road;
    arrive(road, kQuestCannon);
    ASSERT_TRUE(road.readOn());
    removeAll({"clown", "tent"});
    const Instance* plane = objectNamed("planeClown");
    const auto stayAhead = [&] { road.aim(plane->pos + plane->frame->matrix.at * 1.2f, plane->pos); };

    g_lvl06_flags |= kLvl06InGallery;
    // The comma puts the hero back in front of the moving plane on each look, and only the part
    // after it decides.
    EXPECT_FALSE(road.waitUntil([&] { return stayAhead(), objectRunning(planeGunCode) != nullptr; }, 200));
    g_lvl06_flags = 0;
    const int health = dorrelStats.health;
    EXPECT_TRUE(road.waitUntil([&] { return stayAhead(), dorrelStats.health < health; }, 200));
}

TEST(Roads, PlaneClownsCrashWhenShotOrFrozen) {
    Road road;
    arrive(road, kQuestCannon);
    ASSERT_TRUE(road.readOn());
    for (const bool ice : {false, true}) {
        SCOPED_TRACE(ice);
        const InstanceRef plane = objectNamed("planeClown");
        if (ice) {
            road.touch(objectNamed("pickIce")->pos);
            ASSERT_TRUE(road.selectShot(kSelectIce));
            ASSERT_TRUE(road.shootUntil(plane, {0.0f, 0.5f, 0.3f}, [&] { return isFrozen(plane); }));
            EXPECT_TRUE(road.waitUntil([&] { return !plane; }, 600));
        } else {
            ASSERT_TRUE(road.shootUntil(plane, {0.0f, 0.5f, 0.3f}, [&] { return !plane; }));
        }
        // A plane that is shot leaves one prop behind. A frozen one leaves none, and the first
        // plane's prop has to be gone by then as well.
        EXPECT_EQ(objectsNamed("planeProp").size(), ice ? 0u : 1u);
    }
}

TEST(Roads, TheRidesCarryTheirPartsRound) {
    Road road;
    arrive(road, kQuestCannon);
    const Instance* wheel = objectNamed("fwheel");
    road.wait(300);
    EXPECT_EQ(objectsNamed("planearm").size(), 5u);
    ASSERT_EQ(objectsNamed("fseat").size(), 12u);
    for (const Instance* seat : objectsNamed("fseat")) {
        EXPECT_NEAR(objRange(seat, wheel), 1.4f, 0.001f);
        // The seats go round with the wheel but do not tip: 0.9 allows about 26 degrees of lean.
        EXPECT_GT(seat->frame->matrix.up.y, 0.9f);
    }
    EXPECT_GT(wheel->angX, 90.0f);

    road.aim(wheel->pos - kAxisX, wheel->pos);
    road.wait(3);
    const float stoppedAt = wheel->angX;
    road.wait(30);
    // A hero this near stops the wheel, and exact equality shows that it does not creep.
    EXPECT_EQ(wheel->angX, stoppedAt);
}

}  // namespace
