/*
 * Tests the castle level: a full playthrough, then its seals, its dome and vortex, and the ribbon
 * spectre one at a time. Each test enters the level with a Road of its own, and most of them clear
 * away the spectres so that nothing else disturbs what is measured. The tests either let whole
 * frames pass through the road or, for the vortex, call the level's code directly for a single
 * step. Object pointers and record references are kept across frames, so later checks read the
 * current state.
 */
#include "roads/legs/castle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enemies/spectre2/ribbons.h"
#include "enemies/spectre2/spectre2.h"
#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "support/road.h"
#include "world/camera/game_camera.h"
#include "world/level.h"
#include "worlds/spirit/castle/boundary.h"
#include "worlds/spirit/castle/seals.h"

namespace {

// Each step is tried only if the one before it succeeded, and the result is left for the caller to
// assert.
bool enterCastle(Road& road) { return road.title() && road.enterLevel(kCastleLevel) && road.readOn(); }

// Leaves the hero alone with the object under test.
void dismissSpectres(const Instance* except = nullptr) {
    for (Instance* spectre : objectsNamed("spectre")) {
        // With no argument `except` is null and matches no spectre, so all of them go.
        if (spectre != except) del_inst(spectre);
    }
}

TEST(Roads, Castle) {
    Road road;
    ASSERT_TRUE(enterCastle(road));
    playCastle(road);
}

TEST(Roads, CastleSealsRideTheirTurretsAndYieldOnlyToTheirOwnShot) {
    Road road;
    ASSERT_TRUE(enterCastle(road));
    dismissSpectres();
    const Instance* turret = objectNamed("turret");
    const Instance* rider = objectsRunning(lvl10Seal_iceCode)[1];
    // Both are copies taken before the turret has moved far: one to show later that it travelled,
    // the other that the seal kept its place on it.
    const RwV3d start = turret->pos, seat = rider->pos - turret->pos;

    Instance* plain = objectRunning(lvl10Seal_normalCode);
    const RwV3d beforePlain = plain->pos + kAxisZ * 0.7f;
    road.shoot(beforePlain, plain->pos);
    EXPECT_TRUE(isStandingSeal(plain)) << "before the quest is given";
    ASSERT_TRUE(road.talkTo(objectNamed("good_witch")));

    // The table below fires three fire shots and three ice shots, so ten of each is enough.
    dorrelStats.fireAmmo = dorrelStats.iceAmmo = 10;
    const struct {
        Instance* seal;
        RwV3d side;
        SelectedShot wrong[2];
        SelectedShot right;
    } cases[] = {
        {plain, kAxisZ, {kSelectFire, kSelectIce}, kSelectNormal},
        {objectRunning(lvl10Seal_iceCode), -kAxisX, {kSelectNormal, kSelectIce}, kSelectFire},
        {objectRunning(lvl10Seal_fireCode), kAxisX, {kSelectNormal, kSelectFire}, kSelectIce},
    };
    // The charged shot is checked by the first pass of the loop, which expects this seal to be
    // standing still after a fire shot too.
    road.shootCharged(beforePlain, plain->pos);
    for (const auto& [seal, side, wrong, right] : cases) {
        // The right shot comes last, because it breaks the seal and the wrong ones must meet it
        // whole.
        for (const SelectedShot shot : {wrong[0], wrong[1], right}) {
            ASSERT_TRUE(road.selectShot(shot));
            road.shoot(seal->pos + side * 0.7f, seal->pos);
            EXPECT_EQ(isStandingSeal(seal), shot != right) << "shot " << shot << " for " << right;
        }
    }
    EXPECT_EQ(dorrelPuzzles.sealsBroken, 3);
    EXPECT_GT(RwV3dLength(turret->pos - start), 2.0f);
    EXPECT_LT(RwV3dLength(rider->pos - turret->pos - seat), 0.02f);
}

TEST(Roads, CastleDomeHoldsTheHeroAndTheVortexReturnsHim) {
    Road road;
    ASSERT_TRUE(enterCastle(road));
    dismissSpectres();
    // The condition is never true, so the flight is not cut short. It aims at a point over 20 from
    // the origin, and the dome must stop him at 15.
    road.flyAt({0.0f, 4.0f, 13.0f}, {0.0f, 4.0f, 20.0f}, [] { return false; });
    EXPECT_NEAR(RwV3dLength(dorrelInst->pos), 15.0f, 0.03f);

    const int health = dorrelStats.health;
    for (const RwV3d& from : {RwV3d{9.0f, -2.5f, 0.0f}, RwV3d{0.0f, -5.0f, 0.0f}}) {
        road.place(from);
        // The camera must first change to watching. Waiting only for the start position would not
        // show that the vortex had taken him.
        ASSERT_TRUE(road.waitUntil([] { return camMode[camActiveCamera] == kCameraWatch; }, 600));
        ASSERT_TRUE(road.waitUntil([] { return RwV3dLength(dorrelInst->pos - StartPos) < 0.1f; }, 600));
        EXPECT_EQ(camMode[camActiveCamera], kCameraFollow);
    }
    EXPECT_EQ(dorrelStats.health, health);
}

// Below the castle the sinking grows as 1 / the distance from the vortex's axis, right up to it.
TEST(Roads, CastleVortexSinksTheHeroTheFasterTheNearerHeIsToItsAxis) {
    Road road;
    ASSERT_TRUE(enterCastle(road));
    dismissSpectres();
    // Runs one step of the vortex by itself, with no frame passing, so that the change in height
    // is its work alone.
    const auto sinkAt = [](const RwV3d& place) {
        dorrelInst->pos = place;
        lvl10Door_code2(nullptr);
        return place.y - dorrelInst->pos.y;
    };
    // At 5 below the middle the pull is full, and the sinking (5 - 1.5) / 1.5 x 0.005 x 15 / r.
    for (const float r : {1e-4f, 0.01f, 0.04f, 0.5f, 3.0f}) {
        const RwV3d place = WorldMiddle + RwV3d{r, -5.0f, 0.0f};
        // Multiplying by the distance cancels the 1 / r, so one number serves for every r: 3.5 /
        // 1.5 x 0.075 = 0.175. At r = 0.5, for example, he sinks 0.35 in a step.
        EXPECT_NEAR(sinkAt(place) * RwV3dLength(horizontal(place - WorldMiddle)), 0.175f, 1e-4f) << r;
    }

    // On the axis itself the sinking has no bound: he goes past the bottom, and with the next frame back to the start.
    sinkAt(WorldMiddle + RwV3d{0.0f, -5.0f, 0.0f});
    // Here r is 0, and a plain division by it would not leave a finite height.
    EXPECT_TRUE(std::isfinite(dorrelInst->pos.y));
    EXPECT_LT(dorrelInst->pos.y - WorldMiddle.y, -40.0f);
    lvl10Door_code2(nullptr);
    EXPECT_EQ(dorrelInst->pos, StartPos);
}

TEST(Roads, RibbonSpectreWakesAttacksFreezesDiesAndReturns) {
    Road road;
    ASSERT_TRUE(enterCastle(road));
    Instance* sleeper = objectRunning(spectre2AiSleep);
    ASSERT_TRUE(sleeper);
    road.place(sleeper->pos + kAxisY * 2.5f);
    road.wait(2);
    EXPECT_EQ(sleeper->code, spectre2Code);

    Instance* self = objectRunning(spectre2Code);
    const auto& spectre = record<Spectre2>(self);
    // With the others gone, the loss of health awaited below cannot come from another spectre.
    dismissSpectres(self);
    road.place(spectre.patrolCentre + kAxisY * 1.5f);
    ASSERT_TRUE(road.waitUntil([] { return dorrelStats.health < MAX_HEALTH; }, 4000));
    road.look("ribbon-spectre");

    // It circles him until it finds him at its back.
    ASSERT_TRUE(road.waitUntil(
        [&] { return road.topUp(), spectre.state == spectre2AiAttackSpiralOrbit && spectre.timer < 0; }, 3000));
    ASSERT_TRUE(road.waitUntil(
        [&] { return road.place(self->pos - self->frame->matrix.at), spectre.state == spectre2Charge; }, 10));

    const RwV3d above{0.0f, 0.3f, 0.4f};
    dorrelStats.iceAmmo = 10;
    ASSERT_TRUE(road.selectShot(kSelectIce));
    ASSERT_TRUE(road.shootUntil(self, above, [&] { return spectre.frozen; }));
    // The freezing shot also costs one of its six hit points.
    EXPECT_EQ(spectre.hitPoints, 5);
    EXPECT_TRUE(road.waitUntil([&] { return spectre.retreating; }, 20));
    EXPECT_FLOAT_EQ(self->work[kSpectre2Aggression], 0.6f);

    ASSERT_TRUE(road.selectShot(kSelectNormal));
    ASSERT_TRUE(road.shootUntil(
        self, above, [&] { return spectre.dying; }, 200));
    EXPECT_EQ(objectsRunning(spectre2ExplodeTrailCB).size(), 4u);
    ASSERT_TRUE(road.waitUntil([&] { return self->code == spectre2AiRespawn; }, 130));
    // The same instance is used again after death, only its code changes, so `self` and `spectre`
    // still hold for the checks that follow.
    ASSERT_TRUE(road.waitUntil([&] { return self->code == spectre2Code; }, 1201));
    EXPECT_EQ(spectre.hitPoints, 6);
    EXPECT_EQ(self->pos, spectre.home);
}

}  // namespace
