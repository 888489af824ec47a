/*
 * Solves the factory hub's puzzles in the order that its switches demand and flies the hero on to
 * the next levels. The power quest charges the dynamo, passes the coloured tubes, empties the hive
 * and throws the power switch, and each part leaves a switch set that is checked before the run
 * goes on. Levers are found by number through factorySwitch and shot by throwFactorySwitch, while
 * flyThrough and flyToPortal do the travelling.
 */
#include "roads/legs/monster_maker.h"

#include <gtest/gtest.h>

#include "enemies/wasp/wasp_pipe.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "world/cutscene/timeline.h"
#include "worlds/factory/exit_doors.h"
#include "worlds/factory/factory_object.h"
#include "worlds/factory/factory_state.h"
#include "worlds/house/portal.h"

namespace {

bool isResting(Instance* part) { return record<FactoryObject>(part).isResting(); }

// Straight along -z, as every doorway but the laboratory's is passed.
bool flyThrough(Road& road, const RwV3d& doorway) {
    Road::topUp();
    // Passed means more than 0.4 beyond the doorway within 120 frames: a doorway at z = 2 needs
    // the hero below 1.6. A false result is of use too, as clearTheHive takes it for proof of a
    // closed shutter.
    const bool passed = road.flyAt(
        doorway + kAxisZ * 0.6f, doorway, [&] { return dorrelInst->pos.z < doorway.z - 0.4f; }, 120);
    road.place(RwV3d(dorrelInst->pos));
    return passed;
}

// A shutter hangs by a top corner.
RwV3d doorwayOf(const Instance* shutter) { return shutter->pos + RwV3d{0.45f, -0.45f, 0.0f}; }

void flyToPortal(Road& road, const RwV3d& doorway, int destination) {
    ASSERT_TRUE(road.flyAt(doorway + kAxisZ * 0.6f, doorway, [] { return portalOn; }));
    ASSERT_TRUE(road.arriveIn(destination));
}

// As a player would: with the stick alone, toward the ring after the last one passed.
void chargeTheDynamo(Road& road) {
    const std::vector<Instance*> rings = objectsNamed("boost_ring");
    road.place(objectNamed("dynamo")->pos + kAxisX * 3.0f);
    road.wait(5);
    road.aim(rings[0]->pos - rings[0]->frame->matrix.at * 0.4f, rings[0]->pos);
    road.hold(kPADButtonL);
    int frames = 0;
    const auto steer = [&] {
        // lastBoost itself is the index of the next ring: with 8 rings, 3 aims at rings[3], and 8
        // wraps round to rings[0]. The max keeps a negative value from becoming an index.
        const RwV3d toRing = unit(rings[std::max(g_factory.lastBoost, 0) % rings.size()]->pos - dorrelInst->pos);
        // Steers against the offset: 0.05 along the right axis gives -0.4, and beyond 0.125 the
        // stick is at its limit.
        road.stick(clampTo(-8.0f * dot(toRing, dorMat.right), -1.0f, 1.0f),
                   clampTo(-8.0f * dot(toRing, dorMat.up), -1.0f, 1.0f));
        // The count equals 900 just once, so it stops the first wait for the picture but lets the
        // second run on until the dynamo is charged.
        return g_factory_getSwitch(kSwitchDynamoCharged) || ++frames == 900;
    };
    road.waitUntil(steer, 900);
    road.look("works-dynamo");
    ASSERT_TRUE(road.waitUntil(steer, 1500));
    road.letGo();
    EXPECT_GE(g_factory.boostPower, 2.0f * static_cast<float>(rings.size()));

    ASSERT_TRUE(road.readOn(170));
    EXPECT_FALSE(g_factory_getSwitch(kSwitchBothLocks));
}

void passTheTubes(Road& road) {
    for (const std::string colour : {"red", "green", "blue"}) {
        Instance* door = objectNamed(colour + "_door");
        ASSERT_TRUE(flyThrough(road, objectNamed(colour + "_tube")->pos)) << colour;
        // The door must stand at exactly 90 degrees before he flies at it, since the flight has
        // just 120 frames to get past.
        ASSERT_TRUE(road.waitUntil([&] { return door->angZ == 90.0f; }, 150)) << colour;
        ASSERT_TRUE(flyThrough(road, doorwayOf(door))) << colour;
    }
    EXPECT_TRUE(g_factory_getSwitch(kSwitchTubesComplete));

    ASSERT_NO_FATAL_FAILURE(throwFactorySwitch(road, kSwitchFirstLock));
    ASSERT_TRUE(road.waitUntil([] { return g_factory_getSwitch(kSwitchBothLocks); }, 150));
    road.wait(100);
    road.look("works-locks");
    EXPECT_FALSE(heroIsFree());
    ASSERT_TRUE(road.readOn(90));
}

void clearTheHive(Road& road) {
    const std::vector<Instance*> shutters = objectsNamed("sdoorb");
    ASSERT_TRUE(flyThrough(road, doorwayOf(shutters[0])));
    EXPECT_EQ(g_factory.warRoomTotal, 4);
    // With its pipes whole the hive must hold him in, so here the flight has to fail.
    EXPECT_FALSE(flyThrough(road, doorwayOf(shutters[1])));

    road.selectShot(kSelectNormal);
    // An InstanceRef turns null when its object goes, which is how a broken pipe shows below.
    for (const InstanceRef pipe : objectsRunning(waspPipe_callbackCode)) {
        EXPECT_FALSE(g_factory_getSwitch(kSwitchWarRoomEmpty));
        ASSERT_TRUE(road.shootUntil(pipe, pipe->frame->matrix.at * 0.8f, [&] { return !pipe; }));
        road.look("works-hive");
    }
    ASSERT_TRUE(road.waitUntil([] { return g_factory_getSwitch(kSwitchWarRoomEmpty); }, 3));
    road.wait(170);
    ASSERT_TRUE(flyThrough(road, doorwayOf(shutters[1])));
}

void cutThePower(Road& road) {
    const int questsDone = dorrelPuzzles.factoryQuestsDone;
    // Taken before the throw, because a spent switch is no longer found by its number.
    Instance* lever = factorySwitch(kSwitchPowerDown);
    ASSERT_NO_FATAL_FAILURE(throwFactorySwitch(road, kSwitchPowerDown));
    EXPECT_FALSE(isQuestDone(kQuestFactoryPower));
    ASSERT_TRUE(road.waitUntil([] { return isQuestDone(kQuestFactoryPower); }, 200));
    EXPECT_TRUE(isResting(lever));
    EXPECT_EQ(dorrelPuzzles.factoryPowerOn, 1);
    EXPECT_EQ(dorrelPuzzles.factoryQuestsDone, questsDone + 1);
    ASSERT_TRUE(road.waitUntil([] { return cinematic >= 0.0f; }, 60));
    ASSERT_TRUE(road.readOn(400));
}

}  // namespace

Instance* factorySwitch(int number) {
    // Only parts that run factoryObj_calc are searched, so one that has gone over to other code is
    // not found, whatever its switchId.
    for (Instance* part : objectsRunning(factoryObj_calc)) {
        if (record<FactoryObject>(part).switchId == number) return part;
    }
    return nullptr;
}

void throwFactorySwitch(Road& road, int number) {
    Instance* target = factorySwitch(number);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(road.waitUntil([&] { return isResting(target); }, 300));
    ASSERT_TRUE(road.shootUntil(
        target, kAxisZ * 0.7f, [&] { return g_factory_getSwitch(number); }, 5));
}

void playPowerQuest(Road& road) {
    Instance* professor = objectNamed("scientist");
    ASSERT_TRUE(road.talkTo(professor));
    ASSERT_TRUE(g_factory_getSwitch(kSwitchPuzzlesArmed));

    ASSERT_NO_FATAL_FAILURE(chargeTheDynamo(road));
    ASSERT_NO_FATAL_FAILURE(passTheTubes(road));
    ASSERT_NO_FATAL_FAILURE(clearTheHive(road));
    ASSERT_NO_FATAL_FAILURE(cutThePower(road));

    road.aim(professor->pos + kAxisZ * 0.3f, professor->pos);
    ASSERT_TRUE(road.readUntil([] { return objectNamed("card1") != nullptr; }, 600));
    road.wait(40);
    road.look("works-card");
    ASSERT_TRUE(road.readOn());
}

void goToRefinery(Road& road) {
    Instance* hatch = objectNamed("works_hatch");
    // The start position marks the opening even after the hatch has moved away from it.
    const RwV3d doorway = record<FactoryObject>(hatch).pos.start;
    if (!g_factory_getSwitch(kSwitchHatch)) {
        ASSERT_NO_FATAL_FAILURE(throwFactorySwitch(road, kSwitchHatch));
        EXPECT_FALSE(heroIsFree());
        road.wait(100);
        road.look("works-hatch");
        ASSERT_TRUE(road.readOn(200));
    }
    flyToPortal(road, doorway, kRobotKeysLevel);
}

void goToTestHall(Road& road) {
    const Instance* left = objectNamed("robot_doors");
    const Instance* right = objectNamed("bigdoorr");
    ASSERT_TRUE(road.waitUntil([&] { return left->code != factoryDoorsCode; }, 300));
    road.look("works-doors");
    EXPECT_NEAR(right->pos.x - left->pos.x, 1.5f, 0.01f);
    ASSERT_TRUE(road.readOn(300));
    // The doorway is midway between the two leaves: with 1.5 between them, 0.75 from each.
    flyToPortal(road, (left->pos + right->pos) / 2.0f, kRobotBossLevel);
}
