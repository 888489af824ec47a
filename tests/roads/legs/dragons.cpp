/*
 * Slays the four dragons in the order of a table that gives each one's weak shot and its hit
 * points. playDragons checks the table against the living dragons, fetches the ice and fire jars
 * that the last two need, and has slay wait for a dragon to breathe before each shot. The quest
 * must stay open until the fourth is dead, and the way back to the house then starts by itself.
 */
#include "roads/legs/dragons.h"

#include <gtest/gtest.h>

#include "enemies/dragon/dragon.h"
#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "world/cutscene/timeline.h"

namespace {

struct Weakness {
    std::string_view dragon;
    SelectedShot shot;
    bool charged;
    // Has to match the hit points the dragon starts with; playDragons checks this before the first
    // shot.
    int hits;
};

constexpr Weakness kWeaknesses[] = {{"green_dragon", kSelectNormal, false, 6},
                                    {"blue_dragon", kSelectNormal, true, 2},
                                    {"red_dragon", kSelectIce, false, 4},
                                    {"white_dragon", kSelectFire, false, 4}};

// From above its face, clear of the other dragons.
void shootAtHead(Road& road, Instance* dragon, bool charged) {
    const RwV3d mouth = mouthPoint(dragon);
    // 0.9 out in front of the mouth and 1.0 above it.
    const RwV3d from = mouth + unit(dragon->frame->matrix.at) * 0.9f + kAxisY * 1.0f;
    charged ? road.shootCharged(from, mouth) : road.shoot(from, mouth);
}

void slay(Road& road, const Weakness& weakness) {
    SCOPED_TRACE(weakness.dragon);
    Instance* self = objectNamed(weakness.dragon);
    ASSERT_TRUE(self);
    const Dragon& dragon = record<Dragon>(self);
    // The comma runs topUp on each frame of the wait and then yields the test, so the hero
    // outlives the long wait for the breath.
    const auto exposed = [&] { return Road::topUp(), dragon.state == DragonState::Breathing; };

    // The last one's death may have cost this one a stray hit.
    EXPECT_LE(dragon.hitPoints, weakness.hits);
    // Allows ten shots for each hit needed, 60 for the green dragon, since some may miss.
    for (int shots = 0; shots < 10 * weakness.hits && dragon.hitPoints > 0; ++shots) {
        ASSERT_TRUE(road.waitUntil(exposed, 3000));
        road.selectShot(weakness.shot);
        const int before = dragon.hitPoints;
        shootAtHead(road, self, weakness.charged);
        // One shot may take one point at most, a charged one included.
        EXPECT_GE(dragon.hitPoints, before - 1);
    }
    ASSERT_EQ(dragon.state, DragonState::Dying);
    road.look(weakness.dragon);
    // self and dragon must not be used once the body is gone, so the wait watches a reference that
    // turns false by itself.
    ASSERT_TRUE(road.waitUntil([ref = InstanceRef(self)] { return Road::topUp(), !ref; }, 600));
}

}  // namespace

void playDragons(Road& road) {
    for (const Weakness& weakness : kWeaknesses) {
        ASSERT_TRUE(objectNamed(weakness.dragon));
        EXPECT_EQ(record<Dragon>(objectNamed(weakness.dragon)).hitPoints, weakness.hits);
    }
    ASSERT_TRUE(road.talkTo(objectNamed("armor_good_knight")));
    for (const char* jar : {"pickIce", "pickFire"}) {
        ASSERT_TRUE(objectNamed(jar));
        road.touch(objectNamed(jar)->pos);
    }
    for (const Weakness& weakness : kWeaknesses) {
        EXPECT_FALSE(isQuestDone(kQuestDragons));
        ASSERT_NO_FATAL_FAILURE(slay(road, weakness));
    }

    EXPECT_EQ(dorrelPuzzles.dragonsDefeated, kDragonsGoal);
    EXPECT_TRUE(isQuestDone(kQuestDragons));
    EXPECT_EQ(newlevel, kHouseLevel);
    // The countdown to the change of level has only just begun, which leaves time to look at the
    // ending below.
    EXPECT_NEAR(g_levelChanged, 600, 1);
    road.wait(200);
    EXPECT_GT(cinematic, 0.0f);
    EXPECT_EQ(questNum, kPhaseFirstQuest);  // the congratulations
    road.look("dragons-ending");
    ASSERT_TRUE(road.arriveIn(kHouseLevel));
}
