/*
 * Plays the castle from Marigold's request to the portal beyond its doors. The jars are collected
 * first, because the ice and fire seals are broken with the opposite shot; the normal seals come
 * last and finish the quest. The scene that follows opens the doors, and its talk has to be read
 * before the hero can be flown through them.
 */
#include "roads/legs/castle.h"

#include <gtest/gtest.h>

#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "support/pilot.h"
#include "worlds/spirit/castle/seals.h"

namespace {

// Every seal is in the open on the side that faces away from what it hangs on.
RwV3d standOff(const Instance* seal) {
    RwV3d mount;
    for (const Instance* turret : objectsNamed("turret")) {
        if (RwV3dLength(turret->pos - seal->pos) < 1.0f) mount = turret->pos;
    }
    // Flattened, so that he shoots from the seal's own height, 0.7 out from the turret it hangs
    // on.
    return unit(horizontal(seal->pos - mount)) * 0.7f;
}

// Handles one kind of seal with one shot. A failed ASSERT leaves only this function, so callers
// wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
void breakSeals(Road& road, InstanceCode kind, SelectedShot shot) {
    for (Instance* seal : objectsRunning(kind)) {
        ASSERT_TRUE(road.selectShot(shot));
        ASSERT_TRUE(road.shootUntil(
            seal, standOff(seal), [=] { return !isStandingSeal(seal); }, 10));
    }
}

}  // namespace

void playCastle(Road& road) {
    ASSERT_EQ(level, kCastleLevel);
    ASSERT_TRUE(road.talkTo(objectNamed("good_witch")));
    ASSERT_EQ(questNum, kPhaseFirstQuest);
    EXPECT_EQ(g_totalNormalSealCounter + g_totalIceSealCounter + g_totalFireSealCounter, kSealsGoal);

    for (const char* jar : {"pickFire", "pickIce"}) {
        road.touch(objectNamed(jar)->pos);
        road.wait(90);
    }
    ASSERT_NO_FATAL_FAILURE(breakSeals(road, lvl10Seal_iceCode, kSelectFire));
    ASSERT_NO_FATAL_FAILURE(breakSeals(road, lvl10Seal_fireCode, kSelectIce));
    road.look("castle-seals");
    // With the ice and fire seals gone the quest is still open, which shows that the normal ones
    // count too.
    EXPECT_FALSE(isQuestDone(kQuestSeals));
    ASSERT_NO_FATAL_FAILURE(breakSeals(road, lvl10Seal_normalCode, kSelectNormal));
    EXPECT_EQ(dorrelPuzzles.sealsBroken, kSealsGoal);

    // The doors swing, and the scene brings him to Marigold, who thanks him and sets him free.
    road.wait(50);
    road.look("castle-doors");
    ASSERT_TRUE(road.waitUntil([] { return CHAR_FLAG; }, 400));
    EXPECT_TRUE(isQuestDone(kQuestSeals));
    EXPECT_EQ(objectNamed("lvl10doorl")->angY, -90.0f);
    EXPECT_EQ(objectNamed("lvl10doorr")->angY, 90.0f);
    road.wait(100);
    road.look("castle-thanks");
    ASSERT_TRUE(road.readOn());

    road.topUp();
    Pilot pilot(road);
    // Lines him up with the middle of the doorway at x = 0 before the last stretch, so that he
    // passes between the open doors.
    ASSERT_TRUE(pilot.follow({{0.0f, 1.05f, 2.8f}, {0.0f, 1.05f, 1.5f}}));
    // newlevel holds the level asked for, and is set before the change itself happens.
    ASSERT_TRUE(pilot.flyUntil({0.0f, 1.05f, -0.6f}, [] { return newlevel == kSpiritTestsLevel; }));
    ASSERT_TRUE(road.arriveIn(kSpiritTestsLevel));
}
