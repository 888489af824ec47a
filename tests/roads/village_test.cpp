/*
 * Plays the legs of the village, the woods and the town, and tries their doors, portals, chests
 * and talk one at a time. A test enters a level with `visit`, plays a leg or moves the hero by
 * hand, and then looks at the quest counters and at which objects exist. Quest progress lives in
 * the global `dorrelPuzzles` and carries over from level to level, so two tests write it directly
 * instead of winning the earlier quests.
 */
#include "roads/legs/village.h"

#include <gtest/gtest.h>

#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "frontend/save/save_record.h"
#include "frontend/screen_flags.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/screen_fade.h"
#include "script/object_catalogue.h"
#include "world/waypoints.h"
#include "worlds/medieval/dragon_door.h"
#include "worlds/medieval/jester_blast.h"

namespace {

constexpr RwV3d kAbove{0.0f, 0.1f, 0.0f};

void visit(Road& road, int wanted) {
    ASSERT_TRUE(road.enterLevel(wanted));
    road.wait(40);
}

TEST(Roads, Village) {
    Road road;
    visit(road, kKnightsLevel);
    playVillage(road);
}

TEST(Roads, Woods) {
    Road road;
    visit(road, kJesterLevel);
    playWoods(road);

    visit(road, kJesterLevel);
    road.place({-3.0f, -2.4f, 0.0f});
    road.wait(5);
    for (const char* gone : {"coin", "rockbd", "swrock1", "wall1", "thief"})
        EXPECT_EQ(objectNamed(gone), nullptr) << gone;
}

// The newest, even one that is going already: the blast then ends at once, and leaves the other be.
TEST(Roads, TheJestersBlastGoesForTheNewestBoulder) {
    Road road;
    visit(road, kJesterLevel);
    const InstanceRef older = objectNamed("rockbd");
    // Made and deleted at once, so that the newest boulder is already going when the blast looks
    // for one.
    del_inst(instanceAt(scriptExe_makeInstanceFromName("rockbd")));
    initJesterBlastRock(findInstanceByUniqueName("jester0"), nullptr);
    road.wait(70);
    EXPECT_TRUE(older);
}

TEST(Roads, Town) {
    Road road;
    visit(road, kThievesLevel);
    playTown(road);

    visit(road, kThievesLevel);
    EXPECT_TRUE(road.readOn());
    EXPECT_EQ(objectNamed("thief"), nullptr);
    // A key is left over, and flying into it must not take the count above 4.
    const RwV3d spareKey = objectNamed("king_key")->pos;
    EXPECT_FALSE(road.flyAt(
        spareKey + kAxisZ * 0.4f, spareKey, [] { return dorrelPuzzles.kingKeys > 4; }, 120));
}

TEST(Roads, DragonDoor) {
    Road road;
    visit(road, kKnightsLevel);
    const RwV3d doorway = objectRunning(bigDoors)->pos + RwV3d{0.55f, 0.2f, 0.0f};
    ASSERT_TRUE(road.flyAt(doorway + kAxisZ * 1.5f, doorway, [] { return MENU_FLAG; })) << "it says that it is locked";
    EXPECT_FALSE(road.flyAt(
        doorway + kAxisZ * 0.5f, doorway, [&] { return dorrelInst->pos.z < doorway.z; }, 120));

    visit(road, kThievesLevel);
    // Written before the portal is taken, so that the village loads with all four quests done.
    dorrelPuzzles.done = kQuestArmour | kQuestGold | kQuestTower | kQuestKingKeys;
    ASSERT_NO_FATAL_FAILURE(takePortalTo(road, kKnightsLevel));
    playDragonDoor(road);
}

TEST(Roads, TheArmourOpensTheDragonDoorIfItIsWonLast) {
    Road road;
    visit(road, kJesterLevel);
    // The door needs the armour as well, so its last condition is met while the hero is in the
    // village, after the door has been set up.
    dorrelPuzzles.done = kQuestGold | kQuestTower | kQuestKingKeys;
    visit(road, kKnightsLevel);
    ASSERT_NO_FATAL_FAILURE(playVillage(road));
    EXPECT_TRUE(record<DragonDoor>(objectRunning(bigDoors)).opened);
}

TEST(Roads, TheVillagePortalsLeadThereAndBack) {
    Road road;
    visit(road, kKnightsLevel);
    for (const int neighbour : {kJesterLevel, kTowerLevel, kThievesLevel}) {
        ASSERT_NO_FATAL_FAILURE(takePortalTo(road, neighbour));
        ASSERT_NO_FATAL_FAILURE(takePortalTo(road, kKnightsLevel));
        const AiPathNode* node = findWaypoint("lvl" + std::to_string(neighbour) + "node");
        EXPECT_LT(RwV3dLength(dorrelInst->pos - node->position), 0.01f);
        // A facing has a part in x of at most 1, so the product falls below -4 only if he is more
        // than 4 out and looks back towards x = 0: at x = 5, a facing of -1 gives -5.
        EXPECT_LT(dorrelInst->frame->matrix.at.x * dorrelInst->pos.x, -4.0f) << "he faces the village";
        EXPECT_EQ(objectsNamed("rat").size(), 5u);
        EXPECT_EQ(objectsNamed("bat").size(), 15u);
        EXPECT_EQ(getScreenFade(), kScreenCovered);
        road.wait(35);
        EXPECT_EQ(getScreenFade(), kScreenClear);
    }

    // Only the request for the house is waited for, not its loading.
    const RwV3d lookingGlass = objectNamed("portal")->pos;
    EXPECT_TRUE(road.flyAt(lookingGlass + kAxisX * 0.4f, lookingGlass, [] { return newlevel == kHouseLevel; }));
}

TEST(Roads, OswinSpeaksOnlyToHisFace) {
    Road road;
    visit(road, kKnightsLevel);
    const RwV3d oswin = objectNamed("good_knight")->pos;
    EXPECT_FALSE(road.flyAt(
        oswin - kAxisZ * 0.6f, oswin, [] { return CHAR_FLAG; }, 40));
    road.touch(objectNamed("armor_helm")->pos);
    EXPECT_EQ(dorrelPuzzles.armourPieces, 0) << "it has not been asked for";

    ASSERT_TRUE(road.flyAt(oswin + kAxisZ * 0.6f, oswin, [] { return CHAR_FLAG; }));
    road.wait(60);
    road.look("oswin");
    ASSERT_TRUE(road.readOn());
    EXPECT_EQ(questNum, kPhaseFirstQuest);
    EXPECT_TRUE(isQuestGiven(kQuestArmour));
    EXPECT_TRUE(road.talkTo(objectNamed("good_knight")));
}

// What flying into the chest is worth.
int flyInto(Road& road, const Instance* chest) {
    // Measured as a difference, so gems won earlier do not count; the flight's condition is never
    // met, which gives him all 50 frames to collect.
    const int before = dorrelStats.totalGems;
    road.flyAt(
        chest->pos + chest->frame->matrix.at * 0.3f + kAbove, chest->pos, [] { return false; }, 50);
    return dorrelStats.totalGems - before;
}

void empty(Road& road, InstanceRef chest, int value) {
    // The order matters: the chest gives nothing until a shot has opened it, and after it is
    // emptied it goes away.
    EXPECT_EQ(flyInto(road, chest), 0) << "it is locked";
    road.shoot(chest->pos + chest->frame->matrix.at * 0.6f + kAbove, chest->pos);
    road.wait(20);
    EXPECT_EQ(flyInto(road, chest), value);
    road.look("chest");
    EXPECT_TRUE(road.waitUntil([&] { return !chest; }, 400));
}

TEST(Roads, OnlyALightChestStaysEmpty) {
    Road road;
    visit(road, kJesterLevel);
    dorrelStats.hintsSeen |= kHintSeenChest;
    empty(road, objectNamed("cboxdk"), 10);
    visit(road, kJesterLevel);
    EXPECT_EQ(objectsNamed("cboxlt").size(), 3u);

    empty(road, objectNamed("cboxlt"), 20);
    visit(road, kJesterLevel);
    EXPECT_EQ(objectsNamed("cboxlt").size(), 2u);
    // The dark chest was emptied first and is there again, while the light ones went from 3 to 2.
    EXPECT_EQ(objectsNamed("cboxdk").size(), 1u);
}

}  // namespace
