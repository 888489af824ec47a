/*
 * Tests the dragons' cave: a full playthrough, then the breaths, the dragons' hit rules and
 * hiding, their effects, the shrines, the lava and a stalactite. The Cave fixture enters the level
 * and offers two helpers: one clears away what could disturb a test, the other holds the hero in
 * front of a dragon while frames pass. Tests wait for a dragon's state or an object's code to
 * change and then check the hero's stats or the dragon's record. Several of them use waits whose
 * condition is never true, to repeat an action for a fixed number of frames.
 */
#include "roads/legs/dragons.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/dragon/charge.h"
#include "enemies/dragon/dragon.h"
#include "enemies/dragon/ice_ball.h"
#include "enemies/dragon/poison_cloud.h"
#include "frame/level_request.h"
#include "frame/scene.h"
#include "fx/shots/bolt_breath.h"
#include "fx/shots/fireball.h"
#include "hero/hero.h"
#include "world/banks/sprite_ids.h"
#include "world/waypoints.h"
#include "worlds/medieval/lava.h"
#include "worlds/medieval/stalactite.h"

namespace {

constexpr RwV3d kLedge{0.6f, 2.0f, 6.2f};

class Cave : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(road.title());
        ASSERT_TRUE(road.enterLevel(kDragonsLevel));
    }

    // Sends the other dragons away, with all else that could hurt the hero above the lava.
    static Instance* leaveOnly(std::string_view type) {
        // The name need not be a dragon's: with "lava" no dragon matches in the loop below, so all
        // of them go.
        Instance* kept = objectNamed(type);
        for (Instance* dragon : objectsRunning(dragonCode)) {
            if (dragon != kept) del_inst(dragon);
        }
        for (Instance* spout : objectsNamed("spout")) del_inst(spout);
        return kept;
    }

    // Keeps the hero before the dragon's face, and healthy, until `done`.
    bool faceUntil(Instance* dragon, const Road::Condition& done, int maxFrames) {
        return road.waitUntil(
            [&] {
                // Asked before the hero is topped up, since a condition that looks for lost health
                // would otherwise never see it.
                if (done()) return true;
                Road::topUp();
                // Stands him on the side towards z = 0. For a dragon at z = 5 he is placed at z =
                // 2.7, looking at its head.
                const RwV3d side = dragon->pos.z > 0.0f ? -kAxisZ : kAxisZ;
                const RwV3d head{dragon->pos.x, 2.25f, dragon->pos.z};
                road.aim(head + side * 2.3f, head);
                return false;
            },
            maxFrames);
    }

    Road road;
};

TEST(Roads, TheFourDragons) {
    Road road;
    ASSERT_TRUE(road.title());
    ASSERT_TRUE(road.enterLevel(kDragonsLevel));
    ASSERT_TRUE(road.readOn());
    playDragons(road);
}

struct Breath {
    const char* dragon;
    InstanceCode code;
    // The timer that the breath sets on the hero, or null where the breath is known only by the
    // health it takes.
    const int* affliction;
};

class Breaths : public Cave, public testing::WithParamInterface<Breath> {};

// GoogleTest finds this by the argument's type and prints the dragon's name instead of the bytes
// of the struct.
void PrintTo(const Breath& breath, std::ostream* out) { *out << breath.dragon; }

TEST_P(Breaths, HurtTheHero) {
    Instance* self = leaveOnly(GetParam().dragon);
    ASSERT_TRUE(faceUntil(
        self, [&] { return (self->flags & kDragonFlagBreathing) != 0; }, 20000));
    EXPECT_TRUE(objectRunning(GetParam().code));
    const auto hurt = [] { return dorrelStats.health < MAX_HEALTH; };
    const int* affliction = GetParam().affliction;
    EXPECT_TRUE(faceUntil(
        self, [&] { return affliction ? *affliction > 290 : hurt(); }, 200));
    road.wait(20);
    road.look(std::string(GetParam().dragon) + "-breath");
}

INSTANTIATE_TEST_SUITE_P(Cave, Breaths,
                         testing::Values(Breath{"green_dragon", poison_breath_code, &dorrelStats.greenTimer},
                                         Breath{"blue_dragon", boltBreathCode, nullptr},
                                         Breath{"red_dragon", fireballCode, nullptr},
                                         Breath{"white_dragon", iceballCode, &dorrelStats.heldTimer}),
                         [](const auto& info) { return std::string(info.param.dragon); });

TEST_F(Cave, OnlyTheRightShotAtTheRightTimeHurtsAndTwoHitsSendADragonUnder) {
    Instance* self = leaveOnly("green_dragon");
    const Dragon& dragon = record<Dragon>(self);
    // Picks up ice first, so that the ice shot can be selected.
    road.touch(objectNamed("pickIce")->pos);
    const auto shootWhen = [&](DragonState state, SelectedShot shot) {
        ASSERT_TRUE(road.selectShot(shot));
        // Waits to leave the state before waiting to enter it, so the shot falls at the beginning
        // of the state and not at the tail of one already running.
        ASSERT_TRUE(faceUntil(
            self, [&] { return dragon.state != state; }, 2000));
        ASSERT_TRUE(faceUntil(
            self, [&] { return dragon.state == state; }, 2000));
        road.shoot(mouthPoint(self) + unit(self->frame->matrix.at) * 1.3f, mouthPoint(self));
    };
    // Neither shot may count: the first is the wrong kind at the right time, the second the right
    // kind at the wrong time.
    shootWhen(DragonState::Breathing, kSelectIce);
    shootWhen(DragonState::Deciding, kSelectNormal);
    EXPECT_EQ(dragon.hitPoints, 6);

    // A failed assertion inside shootWhen only returns from the lambda, so the loop has to look
    // for failures itself. The limit on hit points ends it after four hits at the latest.
    while (dragon.hitsTaken < 2 && dragon.hitPoints > 2 && !HasFailure()) {
        const int before = dragon.hitPoints;
        shootWhen(DragonState::Breathing, kSelectNormal);
        EXPECT_EQ(dragon.hitPoints, before - 1);
    }
    const int spawnIndex = dragon.spawnIndex;
    ASSERT_TRUE(faceUntil(
        self, [&] { return dragon.state != DragonState::Deciding; }, 600));
    EXPECT_EQ(dragon.state, DragonState::Sinking);
    ASSERT_TRUE(faceUntil(
        self, [&] { return dragon.state == DragonState::Rising; }, 1000));
    EXPECT_NE(dragon.spawnIndex, spawnIndex);
}

TEST_F(Cave, DragonsStayUnderWithoutAFreePlaceOrLava) {
    const auto dragons = objectsRunning(dragonCode);
    const auto restart = [&] {
        for (Instance* self : dragons) {
            auto& dragon = record<Dragon>(self);
            dragon.spawnList.clear();
            dragon.spawnIndex = kNoSpawnPoint;
            dragon.state = DragonState::Starting;
        }
        // Frees the places that dragons have taken, or the second round would begin with some of
        // them occupied.
        for (AiPathNode& node : g_AIPath.nodes) node.flags = 0;
    };
    const auto swimmersLater = [&] {
        // The condition is never true, so this runs all 300 frames, with the hero healthy and held
        // on the ledge throughout.
        road.waitUntil([&] { return Road::topUp(), road.place(kLedge), false; }, 300);
        return std::ranges::count(dragons, DragonState::Swimming,
                                  [](Instance* self) { return record<Dragon>(self).state; });
    };

    restart();
    for (AiPathNode& node : g_AIPath.nodes) {
        // Renaming the nodes above index 0 takes them out of the dragons' choice. One of the four
        // finds a place, and three go on swimming.
        if (node.index > 0) node.name = "elsewhere";
    }
    EXPECT_EQ(swimmersLater(), 3);

    restart();
    del_inst(objectRunning(lavaCode));
    EXPECT_EQ(swimmersLater(), 4);
}

TEST_F(Cave, EffectsEndWithoutTheirDragonOrTheirParticles) {
    Instance* self = leaveOnly("red_dragon");
    createPoisonCloud(self);  // it is not breathing, so the cloud never gets a puff
    // The reference turns false when its object is gone, so it can be tested after the deletion
    // where a plain pointer could not.
    const InstanceRef charge = createCharge(self, kSpriteFireball, 0.3f);
    road.wait(132);
    EXPECT_FALSE(objectRunning(poison_breath_code));
    EXPECT_TRUE(charge);

    del_inst(self);
    road.wait(2);
    EXPECT_FALSE(charge);
    EXPECT_FALSE(objectNamed("drcol01"));
}

TEST_F(Cave, TheShrinesNeverRunDry) {
    leaveOnly("lava");
    const std::pair<const char*, int*> supplies[] = {
        {"pickIce", &dorrelStats.iceAmmo}, {"pickFire", &dorrelStats.fireAmmo}, {"pickPow", &dorrelStats.power}};
    for (const auto& [type, stock] : supplies) {
        const RwV3d shrine = objectNamed(type)->pos;
        // The second visit shows that the shrine has filled again during the 700 frames spent away
        // from it.
        for (int visit = 0; visit < 2; ++visit) {
            *stock = 0;
            road.touch(shrine);
            EXPECT_GT(*stock, 0) << type << ", visit " << visit;
            road.place(kLedge);
            road.wait(700);
        }
    }
}

TEST_F(Cave, LavaBurnsAndFogsTheViewFromInside) {
    leaveOnly("lava");
    road.wait(60);
    // Taken after 60 frames outside the lava, as the value that must come back once he leaves it.
    const float view = viewDist;
    road.place({0.0f, 0.0f, 0.0f}, 0.0f);
    road.wait(3);
    EXPECT_EQ(dorrelStats.health, MAX_HEALTH - 20);
    EXPECT_EQ(viewDist, 1.0f);
    EXPECT_EQ(fogy, (FogColour{200, 50, 50}));

    road.place(kLedge, 180.0f);
    road.wait(3);
    EXPECT_EQ(viewDist, view);
    EXPECT_EQ(fogy, (FogColour{90, 84, 57}));
}

TEST_F(Cave, AStalactiteFallsOnTheHeroAndGrowsBack) {
    leaveOnly("lava");
    const Instance* self = objectRunning(stalacCode);
    // A copy, because the stalactite's own position changes as it falls.
    const RwV3d home = self->pos;
    road.place(home - kAxisY * 1.0f);
    EXPECT_TRUE(road.waitUntil([] { return dorrelStats.health < MAX_HEALTH; }, 100));
    ASSERT_TRUE(road.waitUntil([&] { return self->alpha == 1; }, 200));
    // It grows by one step of alpha a frame: from 1, 254 frames lead to 255. The hero is kept
    // beneath it all the while, and it must not fall before it is whole.
    road.waitUntil([&] { return road.place(home - kAxisY * 1.0f), false; }, 254);
    EXPECT_EQ(self->pos, home);
    EXPECT_EQ(self->alpha, 255);
    road.wait(5);
    EXPECT_LT(self->pos.y, home.y);
}

}  // namespace
