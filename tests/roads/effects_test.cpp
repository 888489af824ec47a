// The hero's blast, a pickup, gems and a light zone, in the village.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/level_request.h"
#include "frame/scene.h"
#include "frontend/hints.h"
#include "frontend/hud/gem_counter.h"
#include "frontend/settings.h"
#include "fx/pickups/ammo_icons.h"
#include "fx/pickups/pickup.h"
#include "fx/shots/spirit_blast.h"
#include "hero/bullet_list.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/particles.h"
#include "support/object_stage.h"
#include "support/road.h"
#include "world/level.h"

namespace {

// gems() compares a particle's rgba exactly, alpha included, so these have to match what the gem
// manager gives its gems.
constexpr RwRGBA kGreenGlow{0, 255, 0, 100};
constexpr RwRGBA kYellowGlow{255, 255, 0, 100};

class EffectRoad : public Road {
public:
    // Above the roofs, where nothing is in the way or within reach.
    RwV3d openAir() const { return {WorldMiddle.x, skyY - 0.3f, WorldMiddle.z}; }

    bool start(bool hard = false) {
        if (!title()) return false;
        // The level is entered after this, so it comes up with the difficulty already set.
        HARD_DIFFICULTY = hard;
        return enterLevel(kKnightsLevel) && readOn() && place(openAir(), 0.0f);
    }

    Instance* throwOne() {
        hold(kPADButtonA);
        wait(2);
        release(kPADButtonA);
        // The blast may take some frames to appear after the button is let go. The result of the
        // wait is not needed: when none comes, the search below gives null.
        waitUntil([] { return objectRunning(spiritBlastCode) != nullptr; }, 30);
        return objectRunning(spiritBlastCode);
    }

    Instance* placeFirePickup() {
        // The 2 is in seconds, or 120 frames at 60 a second; the respawn test counts on it.
        placeObject("pickFire", openAir() + kAxisZ * 0.5f, "rotate: 0 0 0\nscale: 1 1 1", "respawn: 2");
        return objectRunning(firePickupCode);
    }

    bool flyInto(Instance* jar) {
        // A taken jar is hidden and not deleted, so the pointer stays good for the respawn.
        return flyAt(openAir(), jar->pos, [jar] { return jar->renderMode == RenderMode::Hidden; });
    }

    // The places of the level's gems of one colour.
    static std::vector<RwV3d> gems(RwRGBA glow) {
        std::vector<RwV3d> places;
        for (const Particle& gem : liveParticles(instanceAt(gemManagerId))) {
            if (gem.rgba == glow) places.push_back(gem.pos);
        }
        return places;
    }

    bool collect(const RwV3d& gem) {
        const int before = dorrelStats.totalGems;
        return flyAt(gem + RwV3d{0.0f, 0.25f, -0.1f}, gem, [before] { return dorrelStats.totalGems != before; });
    }
};

bool anyNear(const std::vector<RwV3d>& places, const RwV3d& point) {
    return std::ranges::any_of(places, [&](const RwV3d& place) { return RwV3dLength(place - point) < 0.05f; });
}

}  // namespace

TEST(Roads, ABlastFliesBurstsAndLeavesNothingBehind) {
    EffectRoad road;
    ASSERT_TRUE(road.start());
    // An InstanceRef tests false once its object is gone, which the checks at the end rely on;
    // flight must not be read after that.
    const InstanceRef blast = road.throwOne();
    ASSERT_TRUE(blast);
    const auto& flight = record<SpiritBlast>(blast);
    ASSERT_TRUE(road.waitUntil([&] { return flight.released; }, 2));
    EXPECT_EQ(flight.flightFrames, 0);
    EXPECT_EQ(objectsRunning(spiritBlastCode).size(), 1u);
    EXPECT_EQ(blast->numParticles, 20);
    EXPECT_TRUE(isNear(flight.velocity, dorrelInst->frame->matrix.at * 0.05f));
    // One lower than after the blast has gone, when it reads 19: the shot holds one entry and
    // gives it back.
    EXPECT_EQ(plyrBullet.top, 18);
    const InstanceRef ribbon = flight.ribbon;
    EXPECT_TRUE(ribbon);

    road.wait(80);
    EXPECT_EQ(flight.burstState, BurstState::Flying);
    road.wait(1);
    EXPECT_EQ(flight.burstState, BurstState::Bursting);

    road.wait(18);
    EXPECT_FALSE(blast);
    EXPECT_FALSE(ribbon);
    EXPECT_EQ(plyrBullet.top, 19);
}

TEST(Roads, AFirePickupArmsTheHeroAndComesBack) {
    EffectRoad road;
    ASSERT_TRUE(road.start());
    Instance* jar = road.placeFirePickup();
    ASSERT_TRUE(jar && road.flyInto(jar));
    EXPECT_EQ(dorrelStats.fireAmmo, 15);
    EXPECT_EQ(dorrelStats.selectedShot, kSelectFire);
    EXPECT_TRUE(dorrelStats.hintsSeen & 0x2);
    EXPECT_TRUE(objectRunning(infoSphereCode));

    road.place(road.openAir());
    road.wait(119);
    EXPECT_TRUE(DRAWFIRESHOTAMMO);
    EXPECT_FALSE(DRAWICESHOTAMMO);
    EXPECT_EQ(jar->renderMode, RenderMode::Hidden);
    // With the 119 frames before, this makes 120: the 2 seconds of respawn to the frame.
    road.wait(1);
    EXPECT_EQ(jar->renderMode, RenderMode::Additive);
    road.look("fire-pickup");

    // Far enough off not to take the jar again while the hint of the first pickup runs its course.
    road.place(road.openAir() - kAxisZ * 3.0f);
    ASSERT_TRUE(road.waitUntil([] { return !objectRunning(infoSphereCode) && heroIsFree(); }, 2000));
    // Each jar adds 15 to the 15 in hand: 30, then 45 cut to 40, the most he can carry, and 40
    // again.
    for (const int ammo : {30, 40, 40}) {
        road.place(road.openAir());
        road.wait(120);
        ASSERT_TRUE(road.flyInto(jar));
        EXPECT_EQ(dorrelStats.fireAmmo, ammo);
    }
    EXPECT_FALSE(objectRunning(infoSphereCode));

    Instance* blast = road.throwOne();
    ASSERT_TRUE(blast);
    EXPECT_EQ(record<SpiritBlast>(blast).shotType, 30u);
    EXPECT_EQ(dorrelStats.fireAmmo, 39);
}

TEST(Roads, AFirePickupGivesLessOnHard) {
    EffectRoad road;
    ASSERT_TRUE(road.start(true));
    Instance* jar = road.placeFirePickup();
    ASSERT_TRUE(jar && road.flyInto(jar));
    EXPECT_EQ(dorrelStats.fireAmmo, 10);
}

TEST(Roads, CollectedGemsCountAndStayAway) {
    EffectRoad road;
    ASSERT_TRUE(road.start());
    const std::vector<RwV3d> green = road.gems(kGreenGlow);
    const std::vector<RwV3d> yellow = road.gems(kYellowGlow);
    // Two green gems, because the last one is taken only after coming back.
    ASSERT_GE(green.size(), 2u);
    ASSERT_GE(yellow.size(), 1u);

    ASSERT_TRUE(road.collect(green.front()));
    ASSERT_TRUE(road.collect(yellow.front()));
    // The green gem counts 1 and the yellow one 10; the second green gem at the end brings 12.
    EXPECT_EQ(dorrelStats.totalGems, 11);
    EXPECT_EQ(dorrelStats.levelGems[kKnightsLevel], 11);
    EXPECT_EQ(std::ranges::count(dorrelStats.gemTaken[kKnightsLevel], kMarkTaken), 2);
    EXPECT_TRUE(GEMS_COUNTER_FLAG);

    // Leaving and returning builds the level anew, so the gems are compared by place and not by
    // object.
    ASSERT_TRUE(road.enterLevel(kHouseLevel) && road.enterLevel(kKnightsLevel));
    EXPECT_FALSE(anyNear(road.gems(kGreenGlow), green.front()));
    EXPECT_FALSE(anyNear(road.gems(kYellowGlow), yellow.front()));
    ASSERT_TRUE(road.readOn() && road.collect(green.back()));
    EXPECT_EQ(dorrelStats.totalGems, 12);
}

TEST(Roads, AZoneChangesTheFogForGood) {
    EffectRoad road;
    ASSERT_TRUE(road.start());
    road.wait(2);
    const float fogBefore = fogDist;
    const float viewBefore = viewDist;
    const RwV3d middle = road.openAir() + kAxisZ * 2.0f;
    placeObject("lightfogadjust", middle, "rotate: 0 0 0\nscale: 10 1 1", "set_fog_distance: 20");
    road.wait(10);
    // The zone is 2 units off, beyond its reach, so nothing may change yet.
    EXPECT_EQ(fogDist, fogBefore);

    road.place(middle);
    road.wait(30);
    // Halfway after 30 frames: a fog of 8 would stand at 5. The 60 frames that follow are spent
    // outside the zone, yet the change runs on to its end at 2.0, a tenth of the 20 in the placing
    // text.
    EXPECT_NEAR(fogDist, 0.5f * (fogBefore + 2.0f), 0.1f);
    road.place(road.openAir());
    road.wait(60);
    EXPECT_FLOAT_EQ(fogDist, 2.0f);
    EXPECT_EQ(viewDist, viewBefore);
}
