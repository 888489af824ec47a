/*
 * Takes the hero down through the pirate ship: he blows the hatch with the kegs, breaks through
 * two floors and beats the captain by dashing at him while a thrown keg is in the air. Each step
 * begins where the one before it ends, so the order in playShip cannot change, and shipStage shows
 * how far he has got. Kegs and the weight go through pickUp, and the flag read by isHolding tells
 * when a load has left his hands.
 */
#include "roads/legs/ship.h"

#include <gtest/gtest.h>

#include <set>

#include "enemies/captain_keg.h"
#include "enemies/ghost_pirate.h"
#include "enemies/pirate_captain.h"
#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "hero/clips.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "world/waypoints.h"

namespace {

bool isHolding() { return dorrelInst->flags & kHeroFlagHolding; }

void pickUp(Road& road, const Instance* load) {
    Road::topUp();
    road.touch(load->pos + RwV3d{0.0f, 0.09f, 0.0f});
    road.wait(2);
    ASSERT_TRUE(isHolding());
}

// In short hops, since a keg stays behind once the camera is far from it.
void carryTo(Road& road, const RwV3d& goal) {
    // A copy, because place moves the hero whose position this is. Each hop covers a 25th of the
    // way, so 5 units take 25 frames of 0.2.
    const RwV3d start = dorrelInst->pos;
    constexpr int kHops = 25;
    for (int hop = 1; hop <= kHops; ++hop) {
        road.place(start + (goal - start) * (static_cast<float>(hop) / kHops));
        road.wait(1);
    }
}

void blowTheHatch(Road& road) {
    const RwV3d hatch = objectNamed("shipdoor")->pos, approach = hatch + RwV3d{0.0f, 0.3f, -0.7f};
    for (const Instance* keg : objectsNamed("carrykeg")) {
        ASSERT_NO_FATAL_FAILURE(pickUp(road, keg));
        for (int tries = 0; tries < 5 && isHolding(); ++tries) {  // a bullet may knock him off course
            carryTo(road, approach);
            road.flyAt(
                approach, hatch, [] { return !isHolding(); }, 70);
        }
        ASSERT_FALSE(isHolding());
    }
    EXPECT_EQ(dorrelPuzzles.kegsDelivered, 8);
    road.wait(60);
    road.look("ship-kegs");

    road.selectShot(kSelectNormal);
    // A plain shot must leave the stage as it is, which shows that the fire shot below is what
    // sets off the kegs.
    road.shoot(approach, hatch);
    EXPECT_EQ(dorrelPuzzles.shipStage, kShipKegs);

    road.touch(findWaypoint("AI Node12")->position);
    ASSERT_TRUE(road.selectShot(kSelectFire));
    road.shoot(approach, hatch);
    ASSERT_EQ(dorrelPuzzles.shipStage, kShipHoldOpen);
    road.wait(5);
    for (const char* guard : {"minigun", "deck_cannon", "side_cannon", "gun_pirate", "spectre"}) {
        EXPECT_EQ(objectNamed(guard), nullptr) << guard;
    }

    const auto isShut = [] { return objectNamed("shipdoor")->atomic->flags != 0; };
    ASSERT_TRUE(road.flyAt(hatch + RwV3d{0.0f, 0.3f, 0.15f}, hatch - RwV3d{0.0f, 0.4f, 0.1f}, isShut));
    road.wait(30);
    EXPECT_LT(dorrelInst->pos.y, hatch.y - 0.1f);
}

void breakFloor(Road& road, int nextStage) {
    const RwV3d barrel = objectNamed("barrel")->pos + RwV3d{0.0f, 0.15f, 0.0f};
    // One shot from 0.7 to the side has to do, as the stage is checked straight after it.
    road.shoot(barrel + RwV3d{0.7f, 0.1f, 0.0f}, barrel);
    ASSERT_EQ(dorrelPuzzles.shipStage, nextStage);
}

void crossTheHold(Road& road) {
    road.look("ship-hold");
    const InstanceRef wall = objectNamed("ship_wall");
    ASSERT_TRUE(road.shootUntil(
        wall, {0.6f, 0.2f, 0.45f}, [&] { return !wall; }, 15));
    road.wait(5);
    EXPECT_EQ(objectRunning(knight2Code), nullptr);
    breakFloor(road, kShipFirstFloorBroken);
}

void crossTheOrlop(Road& road) {
    ASSERT_NO_FATAL_FAILURE(pickUp(road, objectNamed("weight")));
    const RwV3d plate = objectNamed("weighttarget")->pos;
    // Losing the weight is what ends this flight, so pickUp has to make sure first that he holds
    // it.
    ASSERT_TRUE(road.flyAt(plate + RwV3d{0.0f, 0.2f, -0.8f}, plate, [] { return !isHolding(); }));
    road.wait(150);
    road.look("ship-orlop");
    ASSERT_TRUE(road.readOn());
    EXPECT_EQ(objectNamed("slidedoor")->pos.x, findWaypoint("AI Node23")->position.x);
    breakFloor(road, kShipFirstFloorBroken + 1);
}

// Waits on his spot for a throw, and dashes at the captain.
void ramKeg(Road& road, const Instance* captain, const RwV3d& spot) {
    const auto kegFlies = [] { return objectRunning(carryKegLaunchCode) != nullptr; };
    // At each check he is topped up and set back on his spot before the keg is asked about; the
    // comma's last value is the result.
    road.waitUntil([&] { return Road::topUp(), road.aim(spot, captain->pos), kegFlies(); }, 3000);
    road.hold(kPADButtonX | kPADButtonL);
    // The dash lasts until no keg flies or 120 frames are over. Whether it struck the captain is
    // left to the caller, which tries again.
    road.waitUntil([&] { return !kegFlies(); }, 120);
    road.letGo();
}

void beatTheCaptain(Road& road) {
    const InstanceRef captain = objectNamed("pirate_captain");
    const RwV3d hole{captain->pos.x, -4.8f, 2.0f};
    ASSERT_TRUE(road.flyAt(hole, hole - RwV3d{0.0f, 1.0f, 0.6f}, [] { return CHAR_FLAG; }));
    road.wait(60);
    road.look("ship-captain");
    ASSERT_TRUE(road.readOn());
    // This looks into the captain's own record, so it must not be read once he is gone.
    const auto& fight = record<PirateCaptain>(captain);
    EXPECT_EQ(fight.hitPoints, 12);

    // Health has to be full before the wait, which ends at the first loss; that loss must be
    // exactly 5.
    Road::topUp();
    ASSERT_TRUE(road.waitUntil([] { return dorrelStats.health < MAX_HEALTH; }, 300));
    EXPECT_EQ(dorrelStats.health, MAX_HEALTH - 5);

    const RwV3d spot = dorrelInst->pos;
    std::set<int> hitPoints;
    for (int throws = 0; throws < 30 && fight.state != kCaptainDying; ++throws) {
        // A throw that does no harm enters the same figure again and leaves the set as it is, so
        // extra tries do not upset the 12, 9, 6 and 3 expected below. The figure after the last
        // hit stays out, because the captain is dying by then and the loop ends.
        hitPoints.insert(fight.hitPoints);
        ramKeg(road, captain, spot);
    }
    EXPECT_EQ(hitPoints, (std::set{12, 9, 6, 3}));
    ASSERT_TRUE(road.waitUntil([&] { return !captain; }, 300));
    EXPECT_EQ(dorrelInst->clip, kHeroClipSteer);
    EXPECT_TRUE(objectNamed("skiff")->atomic->flags & kAtomicRender);
}

}  // namespace

void playShip(Road& road) {
    ASSERT_TRUE(road.readOn());
    road.look("ship-deck");
    for (const auto step : {blowTheHatch, crossTheHold, crossTheOrlop, beatTheCaptain}) {
        ASSERT_NO_FATAL_FAILURE(step(road));
    }
    road.wait(260);
    road.look("ship-wheel");
    ASSERT_TRUE(road.readUntil([] { return isQuestDone(kQuestShip); }));
    road.wait(200);
    road.look("ship-away");
    EXPECT_EQ(newlevel, kCastleLevel);
}
