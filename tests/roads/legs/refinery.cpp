/*
 * Wins the robot keys one shield at a time, carries each to the giant, then waits for the card and
 * leaves by the portal. For each shield, fetchKey shoots the guns bound to it until it vanishes
 * and ends with the hero holding the key. deliverKey relies on that and ends once
 * robotKeysDelivered has gone up. Charlie must be spoken to first, since his talk starts the
 * quest.
 */
#include "roads/legs/refinery.h"

#include <gtest/gtest.h>

#include "frame/level_request.h"
#include "frontend/screen_flags.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "worlds/factory/refinery/key_shield.h"
#include "worlds/factory/refinery/raygun.h"
#include "worlds/house/portal.h"

namespace {

void destroyGuards(Road& road, const Instance* shield) {
    for (const InstanceRef gun : objectsRunning(raygunCode)) {
        // A gun may vanish while another is being shot, so the list holds references that can turn
        // null.
        if (!gun || record<Raygun>(gun).rayShield != shield) continue;
        // The shot comes from the gun's far side: with the gun 2 along x from the shield, the hero
        // stands at 2.5 and 0.2 higher than the gun.
        const RwV3d outside = unit(horizontal(gun->pos - shield->pos)) * 0.5f + kAxisY * 0.2f;
        ASSERT_TRUE(road.shootUntil(
            gun, outside, [&] { return !gun; }, 12));
    }
}

void fetchKey(Road& road, InstanceRef shield) {
    // Read now, since the shield is gone, and its record with it, by the time the key is fetched.
    const InstanceRef key = record<KeyShield>(shield).shieldKey;
    ASSERT_TRUE(key);
    EXPECT_EQ(key->code, nullptr);
    ASSERT_NO_FATAL_FAILURE(destroyGuards(road, shield));
    ASSERT_TRUE(road.waitUntil([&] { return !shield; }, 125));
    ASSERT_TRUE(road.readOn());
    const auto holding = [] { return (dorrelInst->flags & kHeroFlagHolding) != 0; };
    // The other guns may knock him off his course.
    for (int tries = 0; tries < 5 && !holding(); ++tries) {
        road.flyAt(key->pos + RwV3d{0.0f, 0.1f, 0.5f}, key->pos, holding, 90);
    }
    ASSERT_TRUE(holding());
}

void deliverKey(Road& road) {
    const RwV3d giant = objectNamed("gbot")->pos + kAxisY * 0.6f;
    const int delivered = dorrelPuzzles.robotKeysDelivered;
    Road::topUp();
    ASSERT_TRUE(road.flyAt(giant + kAxisZ * 3.3f, giant, [&] { return dorrelPuzzles.robotKeysDelivered > delivered; }));
    road.wait(130);
    road.look("refinery-key-" + std::to_string(delivered + 1));
    EXPECT_EQ(numRobotKeysCollected, delivered + 1);
}

}  // namespace

void playRefinery(Road& road) {
    ASSERT_TRUE(road.readOn());
    ASSERT_TRUE(road.talkTo(objectNamed("charlie")));
    ASSERT_EQ(questNum, kPhaseFirstQuest);
    ASSERT_TRUE(road.readUntil([] { return record<Raygun>(objectRunning(raygunCode)).rayWait < 0; }, 610));

    const int questsDone = dorrelPuzzles.factoryQuestsDone;
    const std::vector<Instance*> shields = objectsRunning(keyShieldCode);
    ASSERT_EQ(shields.size(), std::size_t{kRobotKeysGoal});
    for (Instance* shield : shields) {
        SCOPED_TRACE(dorrelPuzzles.robotKeysDelivered);
        ASSERT_TRUE(road.readOn(600));
        ASSERT_NO_FATAL_FAILURE(fetchKey(road, shield));
        ASSERT_NO_FATAL_FAILURE(deliverKey(road));
    }

    ASSERT_TRUE(road.waitUntil([] { return isQuestDone(kQuestRobotKeys); }, 600));
    road.look("refinery-giant");
    ASSERT_TRUE(road.readUntil([] { return objectNamed("card2") != nullptr; }, 2000));
    road.look("refinery-card");
    ASSERT_TRUE(road.readOn(2000));
    EXPECT_EQ(dorrelPuzzles.factoryQuestsDone, questsDone + 1);
    EXPECT_EQ(questNum, kPhaseNoQuest);
}

void leaveRefinery(Road& road) {
    const RwV3d portal = objectRunning(portalVortexCode)->pos;
    ASSERT_TRUE(road.flyAt(portal - kAxisZ, portal, [] { return portalOn; }));
    ASSERT_TRUE(road.arriveIn(kDynamoLevel));
}
