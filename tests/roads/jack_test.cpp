/*
 * Stages the fight with the jack and checks his attacks, his daze and restocking, his cannons, and
 * the clowns that belong to the tents. JackRoad enters the level, reads the talk to its end and
 * keeps hold of the jack. The tests then narrow the scene by deleting objects, writing jackStage
 * or setting the jack's timers, so that one behaviour can be watched alone. Most of what they
 * check is the clip an object is playing and the fields of the jack's record.
 */
#include "roads/legs/jack.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/common/freeze.h"
#include "frame/level_request.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/bone_space.h"
#include "worlds/carnival/clowns/clown.h"
#include "worlds/carnival/clowns/tent.h"
#include "worlds/carnival/jack/dizzy_stars.h"
#include "worlds/carnival/jack/pickup_carrier.h"
#include "worlds/carnival/jack/state.h"

namespace {

class JackRoad : public Road {
public:
    JackRoad() {
        // EXPECT, because gtest's ASSERT macros cannot be used in a constructor. The && stops at
        // the first step that fails, so a level that was not entered is not read on in.
        EXPECT_TRUE(title() && enterLevel(kJackLevel) && readOn());
        dorrelStats.hintsSeen = kHintsAllSeen;
        boss = objectNamed("jack");
    }

    // Good only while boss exists. The clown test deletes the jack, and from there on uses neither
    // this nor hoverUntil, which reads the jack's position.
    Jack& jack() { return record<Jack>(boss); }

    static void removeAll(std::string_view type, const Instance* but = nullptr) {
        for (Instance* object : objectsNamed(type)) {
            if (object != but) del_inst(object);
        }
    }

    // The fight, with nobody in it but the jack.
    void beginDuel() {
        removeAll("tent");
        // Written by hand to start the fight without the quest talk or the passage through the
        // door.
        dorrelPuzzles.jackStage = kJackStageFight;
        EXPECT_TRUE(waitUntil([&] { return boss->clip == kJackIdle; }, 200));
    }

    // Holds the hero on a spot, facing the jack, and in good health.
    bool hoverUntil(const RwV3d& spot, const Condition& done, int maxFrames) {
        return waitUntil(
            [&] {
                // Tested before the health is topped up, so that done can still see the harm the
                // last frame did.
                if (done()) return true;
                topUp();
                // Repeated each frame, so a knock or a drift does not carry him off the spot. The
                // aim is 0.8 below the jack's own position.
                aim(spot, boss->pos - kAxisY * 0.8f);
                return false;
            },
            maxFrames);
    }

    Instance* boss = nullptr;
};

constexpr RwV3d kRingside{-3.2f, -1.2f, 0.6f};

TEST(Roads, TheJackInTheBox) {
    JackRoad road;
    playJack(road);
    EXPECT_TRUE(road.arriveIn(kHouseLevel));
}

TEST(Roads, TheJacksDoorStaysShutUntilTheQuestIsGiven) {
    JackRoad road;
    const RwV3d doorway = objectNamed("tentDoor")->pos + kAxisY * 0.6f;
    // Tried from outside, towards +x. The second attempt below goes the other way, once he is in,
    // and shows that the door also holds him inside.
    EXPECT_FALSE(road.flyAt(doorway - kAxisX, doorway, [&] { return dorrelInst->pos.x > doorway.x; }));

    passJacksDoor(road);
    EXPECT_FALSE(road.flyAt(doorway + kAxisX, doorway, [&] { return dorrelInst->pos.x < doorway.x; }));
}

TEST(Roads, EveryAttackOfTheJackHurts) {
    // Pairs a random number with the attack that the jack picks when he draws it.
    const struct {
        int draw;
        JackClip clip;
    } attacks[] = {{3, kJackLaser}, {7, kJackHammer}, {11, kJackThrow}, {5, kJackSpin}};
    JackRoad road;
    // Overwrites the whole table of random numbers, so whichever entry is read next gives this
    // number. The + 1 is there because randIntEnd is itself the last entry, and std::fill stops
    // short of its end.
    const auto alwaysDraw = [](int number) { std::fill(randIntStart, randIntEnd + 1, number); };
    alwaysDraw(1);
    road.beginDuel();
    for (const auto& attack : attacks) {
        const auto draw = attack.draw;
        const auto clip = attack.clip;
        SCOPED_TRACE(clip);
        // Refilled for each attack, so that four of them in a row do not run into his going back
        // into the box.
        road.jack().popInTimer = kJackOutFrames;
        alwaysDraw(draw);
        ASSERT_TRUE(road.hoverUntil(
            kRingside, [&] { return road.boss->clip == clip; }, 2));
        // A draw of 1 starts no attack. Putting it back at once keeps a second attack from
        // following the one under test.
        alwaysDraw(1);
        const auto isHurt = [&] {
            // The gun sprays blindly, so he has to get in its way.
            const RwV3d inLineOfFire = bonePoint(road.boss, road.jack().handFrame, kAxisY * 1.5f);
            road.aim(clip == kJackSpin ? inLineOfFire : kRingside, road.boss->pos - kAxisY);
            return dorrelStats.health < MAX_HEALTH;
        };
        // A plain wait instead of hoverUntil, whose topping up would wipe out the very loss of
        // health that isHurt looks for.
        EXPECT_TRUE(road.waitUntil(isHurt, 300));
        if (clip == kJackHammer) {
            EXPECT_TRUE(road.hoverUntil(
                kRingside, [] { return objectsNamed("rock1").size() == 10; }, 30));
        }
        road.look("attack" + std::to_string(clip));
        ASSERT_TRUE(road.hoverUntil(
            kRingside, [&] { return road.jack().attackCooldown == 0; }, 700));
        // Hovers on with the cooldown at zero, to show that he stays idle while the draw is 1.
        road.hoverUntil(
            kRingside, [] { return false; }, 70);
        EXPECT_EQ(road.boss->clip, kJackIdle);
    }
}

TEST(Roads, TheJackIsDazedByShotsAndHidesToRestock) {
    JackRoad road;
    road.beginDuel();
    // Keeps him from attacking while he is being shot at.
    road.jack().attackCooldown = 100000;
    road.hoverUntil(
        kRingside, [] { return false; }, 60);
    road.look("jack");
    int shots = 0;
    // The count goes up just before a shot is fired, so when the daze ends the loop it equals the
    // shots fired. A jack who is not dazed stops it at 30.
    while (road.boss->clip != kJackDazed && ++shots < 30)
        road.shoot(road.boss->pos + RwV3d{-1.0f, 0.4f, 0.0f}, road.boss->pos + kAxisY * 0.4f);
    EXPECT_EQ(shots, 16);
    EXPECT_TRUE(objectRunning(dizzyStarsCode));
    road.hoverUntil(
        kRingside + kAxisY * 2.0f, [] { return false; }, 60);
    road.look("jack-dazed");
    ASSERT_TRUE(road.hoverUntil(
        kRingside, [&] { return road.boss->clip == kJackIdle; }, 30 * 32));
    // The stars get one more frame to notice that the daze is over.
    road.wait(1);
    EXPECT_FALSE(objectRunning(dizzyStarsCode));

    ASSERT_TRUE(road.hoverUntil(
        kRingside, [] { return objectRunning(pickupCarrierCode); }, kJackOutFrames + 500));
    EXPECT_EQ(road.boss->clip, kJackPopIn);
    EXPECT_EQ(objectsRunning(pickupCarrierCode).size(), 8u);
    ASSERT_TRUE(road.hoverUntil(
        kRingside, [] { return objectNamed("planeClown"); }, 500));
    EXPECT_EQ(road.jack().planesAlive, 4);
    EXPECT_EQ(road.jack().easeStep, kJackLastEaseStep);
    road.hoverUntil(
        kRingside, [] { return false; }, 40);
    road.look("planes");
    ASSERT_TRUE(road.hoverUntil(
        kRingside, [&] { return road.boss->clip == kJackPopOut; }, 400));
    EXPECT_EQ(objectNamed("jackLid")->angX, 0.0f);
    EXPECT_TRUE(road.hoverUntil(
        kRingside, [] { return !objectRunning(pickupCarrierCode); }, 400));
    del_inst(objectNamed("planeClown"));
    // Compared with the planes still listed, not with 3, since others may have gone during the
    // long waits above.
    EXPECT_EQ(road.jack().planesAlive, std::ssize(objectsNamed("planeClown")));
}

TEST(Roads, PlainIceDoesNotLoadTheJacksCannons) {
    JackRoad road;
    road.jack().boxesLeft = 0;
    Instance* cannon = road.jack().movingCannons[0];
    const auto shootFuse = [&] {
        road.shoot(cannonFuse(cannon) - cannon->frame->matrix.at * 0.5f, cannonFuse(cannon));
    };
    dorrelStats.iceAmmo = 10;
    ASSERT_TRUE(road.selectShot(kSelectIce));
    shootFuse();
    // Proves that the ice shot landed, so the zero on the next line cannot come from a miss.
    EXPECT_TRUE(cannon->hitLink);
    EXPECT_EQ(road.jack().loadedCannons, 0);
    ASSERT_TRUE(road.selectShot(kSelectNormal));
    shootFuse();
    EXPECT_EQ(road.jack().loadedCannons, 1);
}

TEST(Roads, AClownAttacksFreezesDiesAndComesBackUntilHisTentFalls) {
    JackRoad road;
    // Held as an InstanceRef, which tests false once its object is deleted; the last line of the
    // test depends on that.
    const InstanceRef tent = objectNamed("tent");
    road.removeAll("tent", tent);
    road.removeAll("tentDmg1");  // a tent falls all the same without its damage models
    const InstanceRef clown = objectNamed("clown");
    const auto attacks = [&] { return clown->clip == kClownAttack; };
    const RwV3d inView = tent->pos * 0.6f - kAxisY * 0.3f;
    const RwV3d above{0.0f, 0.45f, 0.2f};
    del_inst(road.boss);
    road.place(inView);
    EXPECT_FALSE(road.waitUntil(attacks, 1000)) << "not before the door has shut";

    dorrelPuzzles.jackStage = kJackStageFight;
    ASSERT_TRUE(road.waitUntil(attacks, 1000));
    road.place(clown->pos + kAxisY * 1.2f);
    EXPECT_TRUE(road.waitUntil([] { return dorrelStats.health < MAX_HEALTH; }, 150));
    // Calls the attack off, so that the clown strolls away from his tent. A squared distance of
    // 1.7 is about 1.3 units.
    dorrelPuzzles.jackStage = kJackStageWaiting;
    ASSERT_TRUE(road.waitUntil([&] { return distanceSquared(clown->pos, tent->pos) > 1.7f; }, 5000));

    dorrelStats.iceAmmo = 10;
    ASSERT_TRUE(road.selectShot(kSelectIce));
    ASSERT_TRUE(road.shootUntil(
        clown, above, [&] { return isFrozen(clown); }, 1));
    ASSERT_TRUE(road.waitUntil([&] { return !isFrozen(clown); }, kFreezeFrames));
    ASSERT_TRUE(road.selectShot(kSelectNormal));
    ASSERT_TRUE(road.shootUntil(
        clown, above, [&] { return clown->clip == kClownDie; }, 2));
    ASSERT_TRUE(road.waitUntil([&] { return isClownAway(clown); }, 200));
    // While he is away he is kept at his tent, whatever his height.
    EXPECT_LT(lengthSquared(horizontal(clown->pos - tent->pos)), 0.001f);
    road.place(inView + kAxisY);
    ASSERT_TRUE(road.waitUntil([&] { return !isClownAway(clown); }, 495));
    EXPECT_EQ(clown->alpha, 255);
    ASSERT_TRUE(road.waitUntil([&] { return distanceSquared(clown->pos, tent->pos) > 1.7f; }, 5000));

    // Eleven shots leave the tent standing, and the single one allowed next has to bring it down.
    EXPECT_FALSE(road.shootUntil(
        tent, above * 2.0f, [&] { return hasCollapsed(tent); }, 11));
    ASSERT_TRUE(road.shootUntil(
        tent, above * 2.0f, [&] { return hasCollapsed(tent); }, 1));
    // He dies as before, but with the tent down he is not brought back: both references end up
    // empty.
    ASSERT_TRUE(road.shootUntil(
        clown, above, [&] { return clown->clip == kClownDie; }, 2));
    EXPECT_TRUE(road.waitUntil([&] { return !clown && !tent; }, 200));
}

}  // namespace
