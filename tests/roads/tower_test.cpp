/*
 * Plays the wizard's tower, once from its opening to its end and then piece by piece. Each piece
 * starts from a fresh entry into the level, made by the fixture, and steers the hero through
 * `road` while it reads the state that the level's objects keep in their records. Flags such as
 * `glassGone` are globals of the game, which one test sets by hand to skip the steps that lead
 * there.
 */
#include "roads/legs/tower.h"

#include <gtest/gtest.h>

#include "enemies/common/freeze.h"
#include "enemies/common/patrol.h"
#include "enemies/common/teleport.h"
#include "enemies/gargoyle/gargoyle.h"
#include "enemies/wizard.h"
#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "fx/shots/fireball.h"
#include "fx/shots/zap.h"
#include "hero/hero.h"
#include "script/generic/measure.h"
#include "worlds/medieval/tower/main_gem.h"
#include "worlds/medieval/tower/orb_bullet.h"
#include "worlds/medieval/tower/orb_gem.h"
#include "worlds/medieval/tower/shields.h"
#include "worlds/medieval/tower/shrink_fade.h"
#include "worlds/medieval/tower/tower_state.h"

namespace {

constexpr RwV3d kCourt{0.0f, -1.5f, 13.0f};

class Tower : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(road.title());
        ASSERT_TRUE(road.enterLevel(kTowerLevel));
        ASSERT_TRUE(road.readOn());
    }

    // Holds the hero by `attacker` until a shot with that code has been made and he has lost health.
    bool isShotBy(InstanceRef attacker, const RwV3d& offset, InstanceCode shot) {
        Road::topUp();
        // `fired` stays set once the shot has been seen, since the shot may be gone by the time
        // the loss of health shows. Until then his health is topped up just before the comparison,
        // so harm from elsewhere cannot end the wait.
        bool fired = false;
        return road.waitUntil(
            [&] {
                road.aim(attacker->pos + offset, attacker->pos);
                fired = fired || objectRunning(shot);
                if (!fired) Road::topUp();
                return dorrelStats.health < MAX_HEALTH;
            },
            3000);
    }

    void takeIce() {
        road.touch(objectNamed("pickIce")->pos);
        ASSERT_TRUE(road.selectShot(kSelectIce));
    }

    Road road;
};

TEST(Roads, TheWizardsTower) {
    Road road;
    ASSERT_TRUE(road.title());
    ASSERT_TRUE(road.enterLevel(kTowerLevel));
    ASSERT_TRUE(road.readOn());
    ASSERT_NO_FATAL_FAILURE(playTower(road));
    ASSERT_NO_FATAL_FAILURE(leaveTower(road));

    // Won, it stands open and unguarded.
    ASSERT_TRUE(road.enterLevel(kTowerLevel));
    ASSERT_TRUE(road.readOn());
    for (const char* type : {"orbgem", "gemshield", "maingem", "mainglass", "heart", "wizard", "gargoyle", "frog"}) {
        EXPECT_FALSE(objectNamed(type)) << type;
    }
    EXPECT_EQ(objectNamed("templedoor")->angY, -90.0f);
    EXPECT_EQ(dorrelPuzzles.medievalQuestsDone, 1);
}

TEST_F(Tower, NothingBreaksOutOfTurn) {
    Instance* gem = objectRunning(mainGemCode);
    // The condition is never met, so shootUntil uses up its three shots and its result means
    // nothing here; the counters read afterwards tell whether a hit counted.
    road.shootUntil(
        gem, {0.0f, 0.0f, 1.2f}, [] { return false; }, 3);
    road.shootUntil(
        gem, {0.0f, 0.0f, 0.4f}, [] { return false; }, 3);  // from inside the shield
    EXPECT_EQ(record<MainGem>(gem).gemHits, 30);
    EXPECT_FALSE(road.shootUntil(
        objectNamed("mainglass"), {0.0f, 0.9f, 1.0f}, [] { return glassGone; }, 3));

    Instance* guardian = objectRunning(wizardSpawn);
    road.shootUntil(
        guardian, {0.0f, 0.0f, 0.5f}, [] { return false; }, 3);
    EXPECT_EQ(record<Wizard>(guardian).hitPoints, 10);
    road.touch(heartPos);
    EXPECT_FALSE(gotHeart);
}

TEST_F(Tower, EverythingThatShootsHurts) {
    const struct {
        const char* type;
        RwV3d offset;
        InstanceCode shot;
    } attacks[] = {{"wizard", {0.6f, 0.0f, 0.0f}, zapCode},
                   {"wizard", {0.8f, 0.45f, 0.0f}, fireballCode},
                   {"orbgem", {0.0f, 0.0f, 0.7f}, orbBulletCode},
                   {"maingem", {0.0f, 0.0f, 1.5f}, greenFireballCode}};
    for (const auto& attack : attacks) {
        EXPECT_TRUE(isShotBy(objectNamed(attack.type), attack.offset, attack.shot)) << attack.type;
        // Once a shot has been seen, any loss of health counts. A shot of this attacker still in
        // flight could otherwise be taken for a hit by the next.
        road.place(kCourt);
        road.wait(200);
    }
}

TEST_F(Tower, AWizardPatrolsFreezesDiesAndComesBack) {
    Instance* self = objectNamed("wizard");
    // Dying and coming back change the `code` of the same instance, so `self` and this reference
    // serve for the whole test.
    const Wizard& wizard = record<Wizard>(self);
    const RwV3d start = self->pos;
    road.aim(start + RwV3d{-1.0f, 4.5f, 0.0f}, start);
    EXPECT_TRUE(road.waitUntil([&] { return RwV3dLength(horizontal(self->pos - start)) > 0.2f; }, 3000));

    constexpr RwV3d kAbove{0.2f, 0.5f, 0.0f};
    takeIce();
    ASSERT_TRUE(road.shootUntil(
        self, kAbove, [&] { return isFrozen(self); }, 3));
    EXPECT_EQ(wizard.hitPoints, 9);
    EXPECT_TRUE(road.waitUntil([&] { return !isFrozen(self); }, kFreezeFrames));

    road.selectShot(kSelectNormal);
    // At 2 points for a normal shot, as the guardian loses below, the 9 left go 7, 5, 3, 1, and
    // the fifth shot ends him.
    ASSERT_TRUE(road.shootUntil(
        self, kAbove, [&] { return self->code == shrinkFadeRespawn; }, 5));
    EXPECT_EQ(deadWiz, 0);
    // Together the two waits pin his return to between 3500 and 3700 frames; the first has to run
    // out in full.
    EXPECT_FALSE(road.waitUntil([&] { return self->code == wizardCode; }, 3500));
    EXPECT_TRUE(road.waitUntil([&] { return self->code == wizardCode; }, 200));
    EXPECT_EQ(wizard.hitPoints, 5);
    EXPECT_EQ(self->scale, uniform(1.0f));
}

TEST_F(Tower, AHurtGuardianTeleportsAndKeepsHisPlaceOnThePath) {
    Instance* self = objectRunning(wizardSpawn);
    // Set by hand, so that a path begun again after the teleport would show.
    record<Patrol>(self).pathNode = 5;
    // With the glass in place three shots leave him at 10 hit points; with it gone, a single one
    // takes him to 8 and sends him off.
    glassGone = true;
    ASSERT_TRUE(road.shootUntil(
        self, {0.0f, 0.0f, 0.5f}, [&] { return self->code == teleCode; }, 1));
    ASSERT_TRUE(road.waitUntil([&] { return self->code == wizardCode; }, 100));
    EXPECT_LE(vecRange(self->pos, heartPos), 0.8f);
    EXPECT_EQ(record<Wizard>(self).hitPoints, 8);
    EXPECT_EQ(record<Patrol>(self).pathNode, 5);
}

TEST_F(Tower, AGargoyleWakesAttacksAndFliesHome) {
    Instance* self = objectNamed("gargoyle");
    const Gargoyle& gargoyle = record<Gargoyle>(self);
    const RwV3d bait = gargoyle.perchPos + RwV3d{0.6f, 0.6f, 1.0f};
    const auto reaches = [&](GargoyleState state, const RwV3d& heroPos, int frames) {
        // The comma operators run topUp and aim on each frame and hand back only the last operand.
        // The topping up ends with the wait, so the loss from the fireball can show further down.
        return road.waitUntil([&] { return Road::topUp(), road.aim(heroPos, self->pos), gargoyle.state == state; },
                              frames);
    };
    EXPECT_FALSE(reaches(GargoyleState::TakingOff, bait, 550));
    ASSERT_TRUE(reaches(GargoyleState::TakingOff, bait, 100));
    ASSERT_TRUE(reaches(GargoyleState::Throwing, bait, 3000));
    road.wait(30);
    road.look("gargoyle");
    ASSERT_TRUE(road.waitUntil([&] { return gargoyle.fireballSlot.get() != nullptr; }, 20));
    const Instance* ball = gargoyle.fireballSlot;
    EXPECT_TRUE(road.waitUntil([&] { return ball->hitLink || record<Fireball>(gargoyle.fireballSlot).dying; }, 170));
    road.wait(2);
    EXPECT_LT(dorrelStats.health, MAX_HEALTH);

    ASSERT_TRUE(reaches(GargoyleState::Statue, {0.0f, 0.0f, 1.5f}, 10000));
    EXPECT_LT(vecRange(self->pos, gargoyle.perchPos), 0.15f);
}

TEST_F(Tower, GargoylesBurstWhenBeatenOrDroppedFrozen) {
    const auto gargoyles = objectsNamed("gargoyle");
    const InstanceRef beaten = gargoyles[0];
    ASSERT_TRUE(road.shootUntil(
        beaten, {0.0f, 0.1f, 0.4f}, [&] { return !beaten; }, 20));
    EXPECT_EQ(objectsNamed("garg_wing").size(), 2u);

    // Three ice shots are far from the six that would kill it: the fall does that.
    const InstanceRef frozen = gargoyles[1];
    // A gargoyle that is gone counts as iced, and is tested for first, so that no record of a
    // deleted instance is read.
    const auto iced = [&] { return !frozen || record<Gargoyle>(frozen).state == GargoyleState::Frozen; };
    takeIce();
    // Without this, a gargoyle already gone would satisfy `iced` and the wait below without a
    // shot.
    ASSERT_TRUE(frozen);
    ASSERT_TRUE(road.shootUntil(frozen, {0.0f, 0.1f, 0.4f}, iced, 3));
    EXPECT_TRUE(road.waitUntil([&] { return !frozen; }, 240));
}

}  // namespace
