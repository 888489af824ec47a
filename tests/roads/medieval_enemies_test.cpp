#include <gtest/gtest.h>

#include <cmath>

#include "enemies/common/freeze.h"
#include "enemies/common/walker.h"
#include "enemies/king_key.h"
#include "enemies/thief.h"
#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/object_catalogue.h"
#include "support/road.h"
#include "world/heights.h"
#include "worlds/medieval/catapult.h"
#include "worlds/medieval/catapult_stone.h"

namespace {

constexpr RwV3d kShootingSpot{0.0f, 0.1f, 0.5f};

// Leaves the level's first enemy of that type on his own.
InstanceRef meetAlone(Road& road, int levelNumber, std::string_view type) {
    EXPECT_TRUE(road.enterLevel(levelNumber));
    Instance* enemy = objectNamed(type);
    for (const char* hostile : {"archer", "knight1", "tallknight", "thief", "gargoyle"}) {
        for (Instance* other : objectsNamed(hostile)) {
            if (other != enemy) del_inst(other);
        }
    }
    road.wait(40);
    Road::topUp();
    return enemy;
}

bool isHurtAt(Road& road, const RwV3d& spot, const RwV3d& facing, int frames) {
    const int health = dorrelStats.health;
    return road.waitUntil([&] { return road.aim(spot, facing), dorrelStats.health < health; }, frames);
}

TEST(MedievalEnemies, EachHurtsTheHeroWhoLingers) {
    struct Case {
        int level;
        const char* type;
        RwV3d offset;
        bool poisons = false;
    };
    Road road;
    for (const Case& c :
         {Case{kKnightsLevel, "archer", {1.5f, 0.4f, -0.6f}}, Case{kKnightsLevel, "archer", {1.3f, -0.4f, 0.0f}},
          Case{kKnightsLevel, "knight1", {0.6f, 0.02f, 0.0f}}, Case{kKnightsLevel, "tallknight", {2.0f, 0.3f, 0.3f}},
          Case{kKnightsLevel, "firePit", {0.0f, 0.15f, 0.05f}},
          Case{kThievesLevel, "thief", {0.0f, 0.3f, -1.5f}, true}}) {
        SCOPED_TRACE(testing::Message() << c.type << ", " << c.offset.y << " above");
        const InstanceRef enemy = meetAlone(road, c.level, c.type);
        if (c.level == kKnightsLevel) questNum = kPhaseSecondQuest;
        EXPECT_TRUE(isHurtAt(road, enemy->pos + c.offset, RwV3d(enemy->pos), 600));
        EXPECT_EQ(dorrelStats.greenTimer > 0, c.poisons);
    }
}

TEST(MedievalEnemies, TheSwordsmanBlocksEveryShot) {
    Road road;
    const InstanceRef knight = meetAlone(road, kKnightsLevel, "knight1");
    const RwV3d spot{1.2f, 0.0f, 0.0f};
    EXPECT_TRUE(road.shootUntil(
        knight, spot, [&] { return record<Walker>(knight).state == WalkerState::Blocking; }, 3));
    EXPECT_FALSE(road.shootUntil(
        knight, spot, [&] { return !knight; }, 20));
}

TEST(MedievalEnemies, BoltThrowersFreezeThawAndDie) {
    Road road;
    for (const auto& [levelNumber, type] : {std::pair{kKnightsLevel, "tallknight"}, {kThievesLevel, "thief"}}) {
        SCOPED_TRACE(type);
        const InstanceRef enemy = meetAlone(road, levelNumber, type);
        dorrelStats.iceAmmo = 5;
        ASSERT_TRUE(road.selectShot(kSelectIce));
        ASSERT_TRUE(road.shootUntil(
            enemy, kShootingSpot, [&] { return isFrozen(enemy); }, 5));
        road.wait(200);
        EXPECT_TRUE(isFrozen(enemy));
        road.wait(40);
        EXPECT_FALSE(isFrozen(enemy));

        ASSERT_TRUE(road.selectShot(kSelectNormal));
        EXPECT_TRUE(road.shootUntil(enemy, kShootingSpot, [&] { return !enemy || enemy->alpha < 255; }));
    }
}

TEST(MedievalEnemies, TheThiefOfTheWoodsComesBackToHisHut) {
    Road road;
    const InstanceRef self = meetAlone(road, kJesterLevel, "thief");
    const Thief& thief = record<Thief>(self);
    road.place({-3.0f, -2.4f, 1.0f});
    ASSERT_TRUE(road.waitUntil([&] { return thief.state == ThiefState::Pursuing; }, 900));
    EXPECT_GT(self->pos.z, objectNamed("lvl2wall")->pos.z) << "he is out of doors";
    EXPECT_FLOAT_EQ(thief.wanderRadius, 1.1f);

    ASSERT_TRUE(road.shootUntil(self, kShootingSpot, [&] { return thief.hideCount > 0; }));
    EXPECT_EQ(self->pos, thief.spawnPos);
    road.wait(500);
    EXPECT_EQ(self->alpha, 1);
    ASSERT_TRUE(road.waitUntil([&] { return self->alpha == 255; }, 400));
    EXPECT_EQ(thief.hitPoints, 8);
}

// It is drawn unscaled, and so it reaches as far as its radius whatever its scale.
TEST(MedievalEnemies, TheHutDoorPushesTheHeroOffItsFarCorner) {
    Road road;
    ASSERT_TRUE(road.enterLevel(kJesterLevel));
    Instance* door = objectNamed("tdoor");
    door->scale = uniform(0.5f);
    const RwMatrix& frame = door->frame->matrix;
    road.place(frame.pos + frame.at);
    road.wait(5);
    road.place(frame.pos + frame.right * 0.2f + frame.up * 0.3f + frame.at * 0.06f);
    road.wait(2);
    EXPECT_GT(dot(dorrelInst->pos - frame.pos, frame.at), dorrelInst->radius);
}

TEST(MedievalEnemies, AThiefWhoFallsToHisDeathLeavesHisKey) {
    Road road;
    const InstanceRef thief = meetAlone(road, kThievesLevel, "thief");
    ASSERT_TRUE(road.talkTo(objectNamed("kstocks")));
    thief->pos = {-3.5f, -1.0f, 4.5f};
    ASSERT_TRUE(road.waitUntil([&] { return Road::topUp(), !thief; }, 900));
    const Instance* key = objectRunning(kingKeyDropCode);
    ASSERT_NE(key, nullptr);
    road.touch(key->pos);
    EXPECT_EQ(dorrelPuzzles.kingKeys, 1);
}

TEST(MedievalEnemies, FrostDoesNotStandUpAThiefWhoIsDying) {
    Road road;
    const InstanceRef self = meetAlone(road, kThievesLevel, "thief");
    Thief& thief = record<Thief>(self);
    road.aim(self->pos + kShootingSpot, self->pos);
    thief.landedHard = true;
    road.wait(1);
    ASSERT_EQ(thief.state, ThiefState::Dying);
    thief.knock = {{}, 1.0f};  // he lies where he fell, long enough to be shot at

    dorrelStats.iceAmmo = 5;
    ASSERT_TRUE(road.selectShot(kSelectIce));
    ASSERT_TRUE(road.shootUntil(
        self, kShootingSpot, [&] { return thief.hitPoints < Thief::kHitPoints; }, 5));
    EXPECT_FALSE(isFrozen(self));
    EXPECT_EQ(thief.state, ThiefState::Dying);
}

// The ram knocks him back once: he is up again while the hero flies on elsewhere.
TEST(MedievalEnemies, ARammedThiefGetsUpWhileTheHeroFliesOn) {
    Road road;
    const InstanceRef self = meetAlone(road, kThievesLevel, "thief");
    const Thief& thief = record<Thief>(self);
    const auto knockedBack = [&] { return Road::topUp(), thief.state == ThiefState::KnockedBack; };
    road.hold(kPADButtonX);  // the comet
    ASSERT_TRUE(road.flyAt(self->pos + RwV3d{0.0f, 0.0f, 0.6f}, self->pos, knockedBack, 120));
    ASSERT_GT(thief.hitPoints, 0);
    const RwV3d away = self->pos + RwV3d{0.0f, 0.5f, 1.0f};
    EXPECT_TRUE(road.flyAt(
        away, away + RwV3d{0.0f, 0.0f, 3.0f}, [&] { return !knockedBack(); }, 150));
    road.release(kPADButtonX);
}

// He goes for good in the middle of his frame, and the rest of it still runs: a ram then still meets him.
TEST(MedievalEnemies, AThiefIsRammedInTheFrameInWhichHeLeavesForGood) {
    Road road;
    const InstanceRef self = meetAlone(road, kThievesLevel, "thief");
    level4GiveKeysToThieves(kNoSlot);  // a thief with a key does not come back
    road.hold(kPADButtonX);            // the comet
    const RwV3d away = self->pos + RwV3d{0.0f, 0.5f, 2.0f};
    ASSERT_TRUE(road.flyAt(
        away, away + RwV3d{0.0f, 0.0f, 3.0f}, [] { return Road::topUp(), (dorrelInst->flags & kHeroFlagComet) != 0; },
        60));
    Instance* thief = self;
    record<Thief>(thief).state = ThiefState::Gone;
    thief->pos = dorrelInst->pos;
    road.wait(1);
    EXPECT_FALSE(self);
    EXPECT_EQ(dorrelInst->hitLink, thief);
    road.release(kPADButtonX);
}

// A thief on his way out gets none: nothing would carry, drop or clear away his key.
TEST(MedievalEnemies, KeysGoOnlyToThievesWhoStay) {
    Road road;
    ASSERT_TRUE(road.enterLevel(kThievesLevel));
    const std::vector<Instance*> thieves = objectsNamed("thief");
    ASSERT_EQ(thieves.size(), 4u);
    del_inst(thieves.front());
    level4GiveKeysToThieves(kNoSlot);
    road.wait(2);
    EXPECT_EQ(objectsRunning(kingKeyCode).size(), 3u);
}

// An archer's shadow lies on the floor of his post wherever he is put, even where the ground below is elsewhere, and
// fades as he rises above that floor. Out of sight it only tags along beside him.
TEST(MedievalEnemies, AnArchersShadowKeepsToTheFloorOfHisPost) {
    Road road;
    const InstanceRef archer = meetAlone(road, kKnightsLevel, "archer");
    const RwV3d post = archer->pos;
    const float floor = get_hi(post);
    const RwV3d aside = post + RwV3d{0.5f, 0.0f, 0.0f};
    ASSERT_LT(get_hi(aside), floor - 0.3f) << "beside his post the ground lies lower";

    const RwV3d heroSpot = post + RwV3d{0.0f, 0.2f, 1.2f};
    const auto lookUntil = [&](const RwV3d& target, const Road::Condition& done) {
        return road.waitUntil([&] { return road.aim(heroSpot, target), done(); }, 120);
    };
    questNum = kPhaseSecondQuest;
    // The shadow may run before him, and so see him in view a frame late.
    ASSERT_TRUE(lookUntil(aside, [&] { return archer->link && archer->visible; }));
    road.wait(1);
    Instance* shadow = archer->link;
    EXPECT_FLOAT_EQ(shadow->pos.y, floor + 0.007f);
    road.look("archer-shadow");

    struct Case {
        float above;  // his floor
        int alpha;
        bool laid;
    };
    float x = aside.x;
    for (const auto& [above, alpha, laid] :
         {Case{0.0f, 96, true}, Case{-0.1f, 96, true}, Case{0.5f, 64, true}, Case{1.0f, 32, true}, Case{1.49f, 1, true},
          Case{1.495f, 1, false}, Case{2.0f, 1, false}}) {
        SCOPED_TRACE(testing::Message() << above << " above his floor");
        x += 0.01f;  // a move along the ground, or the shadow is left as it is
        archer->pos = {x, floor + above, aside.z};
        shadow->angY = shadow->angX = shadow->angZ = 5.0f;  // so that only laying it flat can level it
        road.wait(1);
        EXPECT_NEAR(shadow->alpha, alpha, 1);
        EXPECT_EQ(shadow->pos.x, x);
        if (!laid) continue;
        EXPECT_FLOAT_EQ(shadow->pos.y, floor + 0.007f);
        EXPECT_EQ(shadow->angX, 0.0f);
        EXPECT_EQ(shadow->angY, 0.0f);
        EXPECT_EQ(shadow->angZ, 0.0f);
    }

    ASSERT_TRUE(lookUntil(heroSpot + (heroSpot - aside), [&] { return !archer->visible && !shadow->visible; }));
    const int alphaBefore = shadow->alpha;
    archer->pos = {aside.x, floor + 0.5f, aside.z};
    road.wait(1);
    EXPECT_EQ(shadow->pos.x, archer->pos.x + 0.001f);
    EXPECT_EQ(shadow->pos.y, archer->pos.y);
    EXPECT_EQ(shadow->alpha, alphaBefore);

    // Either of the two in sight is enough for it to lie on the floor again. The shadow may see him a frame late.
    for (Instance* seen : {static_cast<Instance*>(archer), shadow}) {
        SCOPED_TRACE(seen == shadow ? "the shadow in sight" : "the archer in sight");
        archer->pos.x += 0.01f;
        for (int frame = 0; frame < 2; ++frame) {
            seen->flags &= ~kFlagVisibilityTested;  // in sight wherever the camera looks, until it is drawn again
            road.wait(1);
        }
        EXPECT_TRUE(archer->visible != shadow->visible);
        EXPECT_EQ(shadow->pos.x, archer->pos.x);
        EXPECT_FLOAT_EQ(shadow->pos.y, floor + 0.007f);
        EXPECT_NEAR(shadow->alpha, 64, 1);
    }
    road.wait(2);
    archer->pos = {aside.x, floor + 0.5f, aside.z};
    road.wait(2);
    ASSERT_EQ(shadow->pos.x, archer->pos.x + 0.001f) << "both out of sight again";

    ASSERT_TRUE(lookUntil(aside, [&] { return archer->visible; }));
    road.wait(1);
    EXPECT_EQ(shadow->pos.x, aside.x);
    EXPECT_FLOAT_EQ(shadow->pos.y, floor + 0.007f);
    EXPECT_NEAR(shadow->alpha, 64, 1);
}

Instance* buildCatapult(const RwV3d& pos) {
    Instance* arm = instanceAt(scriptExe_makeInstanceFromName("catapultArm"));
    Instance* base = instanceAt(scriptExe_makeInstanceFromName("catapult"));
    arm->pos = base->pos = pos;
    arm->scale = base->scale = uniform(1.0f);
    initCatapultArm(arm);
    initCatapult(base);
    return base;
}

TEST(MedievalEnemies, TheCatapultHitsWhatStaysAndSurvivesWhatClimbs) {
    Road road;
    meetAlone(road, kJesterLevel, "none");
    const InstanceRef catapult = buildCatapult({-2.0f, -2.8f, 1.7f});
    const RwV3d spot{-1.0f, -2.5f, 3.0f};
    EXPECT_TRUE(isHurtAt(road, spot, catapult->pos, 600));
    road.look("catapult");

    ASSERT_TRUE(road.waitUntil([&] { return record<Catapult>(catapult).firing; }, 700));
    road.place(catapult->pos + RwV3d{0.1f, 1.5f, 0.1f});
    road.wait(20);
    Instance* stone = objectRunning(stoneLaunchCode);
    ASSERT_NE(stone, nullptr);
    EXPECT_TRUE(std::isfinite(stone->pos.y));
    // Thrown again straight up, it has no way across to divide his distance by.
    const InstanceRef lob = stone;
    launchStone(stone, kAxisY, dorrelInst->pos);
    road.wait(1);
    ASSERT_TRUE(lob);
    EXPECT_TRUE(std::isfinite(lob->pos.y));

    const InstanceRef arm = record<Catapult>(catapult).arm;
    EXPECT_TRUE(road.shootUntil(
        catapult, kShootingSpot, [&] { return !catapult; }, 10));
    EXPECT_FALSE(arm);
}

}  // namespace
