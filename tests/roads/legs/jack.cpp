/*
 * Fights the jack-in-the-box from the strongman's invitation to the request for the house. The
 * hero never aims at the boss himself: he breaks the small boxes by the tents, then shoots the
 * fuse of each moving cannon until it is loaded, and the finale follows. These parts must come in
 * that order, and jackStage, going from invited through fight and finale to beaten, shows how far
 * the fight has got.
 */
#include "roads/legs/jack.h"

#include <gtest/gtest.h>

#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/queries.h"
#include "worlds/carnival/clowns/tent.h"
#include "worlds/carnival/jack/state.h"

namespace {

bool keepWell(Road& road, const Road::Condition& done, int maxFrames) {
    // The comma runs topUp first at each check, then hands back what done says.
    return road.readUntil([&] { return Road::topUp(), done(); }, maxFrames);
}

void breakTentsAndBoxes(Road& road, const Jack& jack) {
    const RwV3d above{0.0f, 0.7f, 0.3f};
    int left = kSmallJackBoxes;
    for (const InstanceRef tent : objectsNamed("tent")) {
        // Found while the tent still stands, because its position is the key to the search and the
        // tent may be gone after the shots.
        Instance* box = instanceAt(getClosestInstanceByName("smcrankb", tent->pos));
        ASSERT_TRUE(road.shootUntil(tent, above, [&] { return !tent || hasCollapsed(tent); }));
        --left;
        ASSERT_TRUE(road.shootUntil(box, above, [&] { return jack.boxesLeft == left; }));
        EXPECT_EQ(g_smallJackBoxesLeft, left);
        if (left == 4) road.look("small-box");
    }
    EXPECT_EQ(left, 0);
}

void loadCannons(Road& road, const Jack& jack) {
    // The condition never holds, so this lets 400 frames pass with the hero topped up.
    keepWell(
        road, [] { return false; }, 400);
    for (int i = 0; i < kMovingCannons; ++i) {
        Instance* cannon = jack.movingCannons[i];
        // Each cannon has its own bit: for cannon 2 the mask is 1 << 2, or 4.
        const auto loaded = [&] { return (jack.loadedCannons & 1 << i) != 0; };
        for (int shots = 0; shots < 20 && !loaded(); ++shots) {
            keepWell(road, heroIsFree, 1000);
            road.shoot(cannonFuse(cannon) - cannon->frame->matrix.at * 0.7f, cannonFuse(cannon));
            if (i == 1) road.look("cannon");
        }
        ASSERT_TRUE(loaded());
    }
}

}  // namespace

void passJacksDoor(Road& road) {
    ASSERT_TRUE(road.talkTo(objectNamed("good_strongman")));
    ASSERT_EQ(dorrelPuzzles.jackStage, kJackStageInvited);
    const RwV3d doorway = objectNamed("tentDoor")->pos + kAxisY * 0.6f;
    // The way in runs along +x, from 1.3 before the door to more than 1.4 past it.
    ASSERT_TRUE(road.flyAt(
        doorway - kAxisX * 1.3f, doorway, [&] { return dorrelInst->pos.x > doorway.x + 1.4f; }, 600));
    ASSERT_TRUE(keepWell(
        road, [] { return dorrelPuzzles.jackStage == kJackStageFight; }, 200));
}

void playJack(Road& road) {
    ASSERT_NO_FATAL_FAILURE(passJacksDoor(road));
    Instance* boss = objectNamed("jack");
    const Jack& jack = record<Jack>(boss);
    ASSERT_TRUE(road.selectShot(kSelectNormal));
    ASSERT_NO_FATAL_FAILURE(breakTentsAndBoxes(road, jack));
    ASSERT_TRUE(keepWell(
        road, [&] { return boss->clip != kJackPopIn; }, 1500));
    ASSERT_NO_FATAL_FAILURE(loadCannons(road, jack));

    ASSERT_TRUE(keepWell(
        road, [] { return dorrelPuzzles.jackStage == kJackStageFinale; }, 30));
    EXPECT_FALSE(heroIsFree());
    ASSERT_TRUE(road.waitUntil([&] { return boss->clip == kJackDie; }, 180));
    road.wait(30);
    road.look("jack-dies");
    ASSERT_TRUE(road.waitUntil([] { return dorrelPuzzles.jackStage == kJackStageBeaten; }, 400));
    EXPECT_TRUE(objectsNamed("planeClown").empty());
    EXPECT_FALSE(isQuestDone(kQuestJack));

    ASSERT_TRUE(road.waitUntil([] { return CHAR_FLAG; }, 300));
    road.wait(120);
    road.look("strongman");
    ASSERT_TRUE(road.readUntil([] { return newlevel == kHouseLevel; }));
    EXPECT_TRUE(isQuestDone(kQuestJack));
}
