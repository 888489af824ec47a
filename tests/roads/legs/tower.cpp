/*
 * Plays the wizards' tower in the order in which its defences fall: the orbs hold up a shield, the
 * gem and the glass come next, then the guardians, and last the heart. The steps pass nothing to
 * one another but the game's state, such as shieldGone, gemGone, glassGone and deadWiz, so none
 * can be played before the one ahead of it. Leaving by the portal is a leg of its own.
 */
#include "roads/legs/tower.h"

#include <gtest/gtest.h>

#include "enemies/gargoyle/gargoyle.h"
#include "enemies/wizard.h"
#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "hero/hero.h"
#include "worlds/house/portal.h"
#include "worlds/medieval/tower/main_gem.h"
#include "worlds/medieval/tower/orb_gem.h"
#include "worlds/medieval/tower/shields.h"
#include "worlds/medieval/tower/tower_state.h"

namespace {

constexpr RwV3d kGemSide{0.0f, 0.0f, 1.0f};

// Level direction from the heart to the object. Added to the object's position, it puts the hero
// on the far side from the tower's middle.
RwV3d outwardFromTower(const Instance* object) { return unit(horizontal(object->pos - heartPos)); }

// It takes so many plain shots, and no fewer unless the hero has brought double ones.
void shootDown(Road& road, InstanceRef target, const RwV3d& offset, int shots) {
    const auto gone = [&] { return !target; };
    // Read before firing, so that it tells what he came with.
    const bool single = dorrelStats.doubleAmmo == 0;
    // For an orb's 3 shots, two are fired first and must leave it standing, and the third must
    // finish it. With double ones an early end is allowed.
    const bool early = road.shootUntil(target, offset, gone, shots - 1);
    EXPECT_FALSE(early && single);
    EXPECT_TRUE(road.shootUntil(target, offset, gone, 1));
}

void breakOrbs(Road& road) {
    const auto orbs = objectsRunning(orbCode);
    ASSERT_EQ(std::ssize(orbs), kOrbGemsGoal);
    for (Instance* orb : orbs) {
        EXPECT_FALSE(shieldGone);
        shootDown(road, orb, outwardFromTower(orb) * 0.5f + kAxisY * 0.1f, 3);
    }
    EXPECT_EQ(dorrelPuzzles.orbGemsDestroyed, kOrbGemsGoal);
    // The shield may follow the last orb by up to two frames.
    ASSERT_TRUE(road.waitUntil([] { return shieldGone; }, 2));
    EXPECT_TRUE(objectNamed("wizint"));
}

void breakGemAndGlass(Road& road) {
    road.aim(objectNamed("maingem")->pos + kGemSide * 2.0f, objectNamed("maingem")->pos - kAxisY * 0.5f);
    // topUp runs on each poll through the comma operator; just the shield's absence ends the wait.
    ASSERT_TRUE(road.waitUntil([] { return Road::topUp(), !objectNamed("gemshield"); }, 300));
    road.wait(60);
    road.look("tower-gem");
    shootDown(road, objectRunning(mainGemCode), kGemSide, 15);
    road.look("tower-gem-bursts");
    ASSERT_TRUE(gemGone);
    EXPECT_FALSE(objectRunning(wizardCode));
    EXPECT_FALSE(objectRunning(gargoyleCode));
    EXPECT_EQ(std::ssize(objectsRunning(wizardSpawn)), kHeartGuardians);

    ASSERT_TRUE(road.shootUntil(
        objectNamed("mainglass"), {0.0f, 0.9f, 1.0f}, [] { return glassGone; }, 1));
    road.look("tower-glass");
}

// He flies in by the roof, and shoots from above the heart.
void beatGuardians(Road& road) {
    // The post is 0.5 above the heart, so the descent from 2.2 above it ends once he is less than
    // 0.9 above.
    const RwV3d post = heartPos + kAxisY * 0.5f;
    ASSERT_TRUE(
        road.flyAt(heartPos + RwV3d{0.0f, 2.2f, 0.3f}, post, [&] { return dorrelInst->pos.y < post.y + 0.4f; }));
    // One shot per pass at whichever wizard is running then, so a guardian who needs several, or
    // who appears late, is met again. Forty shots bound the fight.
    for (int shots = 0; shots < 40 && deadWiz < kHeartGuardians; ++shots) {
        ASSERT_TRUE(road.waitUntil([] { return objectRunning(wizardCode) != nullptr; }, 200));
        const Instance* wizard = objectRunning(wizardCode);
        Road::topUp();
        road.shoot(wizard->pos + outwardFromTower(wizard) * 0.2f + kAxisY * 0.4f, wizard->pos);
        if (shots == 0) road.look("tower-guardians");
    }
    ASSERT_EQ(deadWiz, kHeartGuardians);
}

void takeHeart(Road& road) {
    const int questsBefore = dorrelPuzzles.medievalQuestsDone;
    ASSERT_TRUE(road.waitUntil([] { return Road::topUp(), !objectNamed("heartshield"); }, 300));
    ASSERT_TRUE(road.flyAt(heartPos + kAxisZ * 0.6f, heartPos, [] { return gotHeart; }));
    // Pins down the delay: the quest is still open 88 frames after the heart is taken, and done by
    // the 90th.
    road.wait(88);
    EXPECT_FALSE(isQuestDone(kQuestTower));
    road.wait(2);
    EXPECT_TRUE(isQuestDone(kQuestTower));
    EXPECT_EQ(dorrelPuzzles.medievalQuestsDone, questsBefore + 1);

    road.wait(50);
    road.look("tower-door");
    ASSERT_TRUE(road.readUntil([] { return objectNamed("key3") != nullptr; }, 3000));
    road.wait(40);
    road.look("tower-princess");
    ASSERT_TRUE(road.readOn());
}

}  // namespace

void playTower(Road& road) {
    ASSERT_TRUE(road.talkTo(objectNamed("frog")));
    EXPECT_TRUE(isQuestGiven(kQuestTower));
    ASSERT_TRUE(road.selectShot(kSelectNormal));
    ASSERT_NO_FATAL_FAILURE(breakOrbs(road));
    ASSERT_NO_FATAL_FAILURE(breakGemAndGlass(road));
    ASSERT_NO_FATAL_FAILURE(beatGuardians(road));
    takeHeart(road);
}

void leaveTower(Road& road) {
    // Looked up first, since the flight starts from an offset to its position.
    const Instance* portal = objectRunning(portalVortexCode);
    ASSERT_TRUE(portal);
    ASSERT_TRUE(road.flyAt(portal->pos - kAxisZ * 0.8f, portal->pos, [] { return portalOn; }));
    ASSERT_TRUE(road.arriveIn(kKnightsLevel));
}
