/*
 * Plays the ghost ship level in the running game and then tries its guards and breakable parts one
 * at a time. The tests share a road that starts in the level, and where a single guard matters the
 * others are deleted first. Positions are given as offsets from the target, so the hero is placed
 * beside it and turned to face it.
 */
#include "roads/legs/ship.h"

#include <gtest/gtest.h>

#include "enemies/common/freeze.h"
#include "enemies/gun_pirate.h"
#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "hero/hero.h"
#include "worlds/spirit/ship/side_cannon.h"

namespace {

class ShipRoad : public Road {
public:
    // A constructor cannot use ASSERT, which returns from the function, so a failed start is only
    // noted and the test goes on.
    ShipRoad() { EXPECT_TRUE(title() && enterLevel(kShipLevel) && readOn()); }

    // Leaves only the first of a type, of all that could hurt the hero.
    Instance* aloneWith(std::string_view type) {
        // Gives null when the level has none of the type, and then all the listed guards are
        // deleted.
        Instance* kept = objectNamed(type);
        for (const char* guard :
             {"minigun", "deck_cannon", "side_cannon", "gun_pirate", "ghost_pirate", "spectre", "cargo_hook"}) {
            for (Instance* other : objectsNamed(guard)) {
                if (other != kept) del_inst(other);
            }
        }
        return kept;
    }
};

TEST(Roads, TheGhostShip) {
    ShipRoad road;
    playShip(road);
}

TEST(Roads, EveryGuardOfTheShipHurtsTheHero) {
    const struct {
        const char* type;
        int stage;
        RwV3d offset;
    } cases[] = {
        {"minigun", kShipKegs, {0.5f, 0.3f, -1.0f}},          {"deck_cannon", kShipKegs, {0.0f, 0.3f, -1.2f}},
        {"side_cannon", kShipKegs, {1.5f, 0.135f, 0.0f}},     {"gun_pirate", kShipKegs, {-0.5f, 0.3f, 0.3f}},
        {"spectre", kShipKegs, {0.0f, 1.5f, 1.0f}},           {"ghost_pirate", kShipHoldOpen, {0.0f, 0.0f, 0.8f}},
        {"cargo_hook", kShipHoldOpen, {0.0f, -0.45f, 0.05f}},
    };
    ShipRoad road;
    for (const auto& [type, stage, offset] : cases) {
        // The level is entered anew for each case, because aloneWith has deleted the guards that
        // the later cases need.
        ASSERT_TRUE(road.enterLevel(kShipLevel) && road.readOn());
        const RwV3d post = road.aloneWith(type)->pos;
        dorrelPuzzles.shipStage = stage;
        Road::topUp();
        road.aim(post + offset, post);
        EXPECT_TRUE(road.waitUntil([] { return dorrelStats.health < MAX_HEALTH; }, 4000)) << type;
    }
}

TEST(Roads, AGunPirateFreezesFallsApartAndComesBack) {
    ShipRoad road;
    Instance* pirate = road.aloneWith("gun_pirate");
    // A reference into the live record, so the conditions below see each change. It stays good
    // through the respawn because the pirate keeps its instance.
    const auto& state = record<GunPirate>(pirate);
    const RwV3d offset{0.0f, 0.3f, 0.3f};
    dorrelStats.iceAmmo = 1;
    ASSERT_TRUE(road.selectShot(kSelectIce));
    EXPECT_TRUE(road.shootUntil(
        pirate, offset, [&] { return isFrozen(pirate); }, 3));

    road.selectShot(kSelectNormal);
    ASSERT_TRUE(road.shootUntil(
        pirate, offset, [&] { return state.respawnCount > 0; }, 6));
    // The count is read once, at the call, so this waits out just the time that was left.
    road.wait(state.respawnCount);
    EXPECT_EQ(state.hitPoints, 8);
    EXPECT_NEAR(pirate->pos.x, state.spawnPos.x, 0.05f);
}

TEST(Roads, TheShipCanBeShotToPieces) {
    const std::pair<const char*, RwV3d> cases[] = {
        {"minigun", {0.3f, 0.3f, -0.5f}}, {"deck_cannon", {-0.3f, 0.5f, -0.5f}}, {"crate", {0.0f, 0.3f, 0.6f}},
        {"rudder", {0.8f, 0.0f, -0.4f}},  {"ship_yard", {0.3f, 0.1f, -0.8f}},
    };
    ShipRoad road;
    for (const auto& [type, offset] : cases) {
        // The reference turns false when its target is deleted, which a plain pointer would not
        // show.
        const InstanceRef target = objectNamed(type);
        EXPECT_TRUE(road.shootUntil(
            target, offset, [&] { return !target; }, 25))
            << type;
    }

    // Only straight down the barrel.
    const InstanceRef cannon = objectNamed("side_cannon");
    // Worked out once while the cannon still exists. The hero stands one unit further along x,
    // 1.33 from its centre, and shoots back at it.
    const RwV3d muzzle = cannon->pos + RwV3d{0.33f, 0.135f, 0.0f};
    for (int shots = 0; shots < 30 && cannon; ++shots) {
        // That is in the line of fire, so his health is filled up before every shot.
        Road::topUp();
        road.shoot(muzzle + RwV3d{1.0f, 0.0f, 0.0f}, muzzle);
    }
    EXPECT_FALSE(cannon);
}

}  // namespace
