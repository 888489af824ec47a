/*
 * Plays the quests of the village, the woods and the town, and the ways out of them. A quest opens
 * with a talk that sets questNum, goes on with collecting or shooting until a counter in
 * dorrelPuzzles reaches its goal, and closes with another talk, often one in which a key is handed
 * over. The small helpers cover those common steps, and the public legs string the quests together
 * in an order that matters: a later quest expects the phase the earlier one has left behind.
 * Counters are compared with their value beforehand wherever a leg may start from a game in
 * progress.
 */
#include "roads/legs/village.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/archer.h"
#include "enemies/king_key.h"
#include "enemies/thief.h"
#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "platform/engine/frame.h"
#include "script/object_catalogue.h"
#include "script/work_words.h"
#include "world/collision/lines.h"
#include "worlds/house/portal.h"
#include "worlds/medieval/collectibles.h"
#include "worlds/medieval/dragon_door.h"
#include "worlds/medieval/jester_blast.h"
#include "worlds/medieval/materialise.h"
#include "worlds/medieval/sword_rock.h"
#include "worlds/medieval/thief_house.h"

namespace {

constexpr RwV3d kAbove{0.0f, 0.1f, 0.0f};

// An offset from which the target is in plain view.
RwV3d clearShotAt(const Instance* target) {
    // Tries the four sides in turn and takes the first with nothing in the way. The line is tested
    // out to 0.8 but he stands at 0.5, which leaves room around him. For a target at the origin
    // with z free, the test ends at (0, 0.1, 0.8) and the result is (0, 0.1, 0.5). If all four are
    // blocked he shoots from straight above.
    for (const RwV3d& side : {kAxisZ, kAxisX, -kAxisZ, -kAxisX}) {
        if (!line_check(target->pos, target->pos + side * 0.8f + kAbove)) return side * 0.5f + kAbove;
    }
    return kAxisY * 0.5f;
}

// Reads a talk that starts by itself, in which a key is held out.
void receiveKey(Road& road, std::string_view picture) {
    // Reads on until the held-out object exists, then gives it 110 frames before the picture. The
    // rest of the talk must be read as well, or the hero would not be free for the next step.
    ASSERT_TRUE(road.readUntil([] { return objectRunning(objSpawnCode) != nullptr; }, 3000));
    road.wait(110);
    road.look(picture);
    ASSERT_TRUE(road.readOn());
}

// The count is taken by reference, so the condition sees the game raise it while he flies.
void collect(Road& road, InstanceCode code, const int& count) {
    for (const Instance* piece : objectsRunning(code)) {
        const int before = count;
        Road::topUp();
        // From close by, since poison makes him sink.
        const RwV3d from = piece->pos + clearShotAt(piece) * 0.4f;
        ASSERT_TRUE(road.flyAt(from, RwV3d(piece->pos), [&] { return count > before; }))
            << "no way to the piece at " << piece->pos.x << ", " << piece->pos.z;
    }
}

void takeAmmunition(Road& road, std::string_view type, SelectedShot shot) {
    road.touch(objectNamed(type)->pos);
    // The pickup starts a hint, which is read before the shot is chosen.
    ASSERT_TRUE(road.readOn());
    ASSERT_TRUE(road.selectShot(shot));
}

void findArmour(Road& road) {
    ASSERT_TRUE(road.talkTo(objectNamed("good_knight")));
    ASSERT_EQ(questNum, kPhaseFirstQuest);
    road.look("armour_quest");
    ASSERT_NO_FATAL_FAILURE(collect(road, armorPieceCode, dorrelPuzzles.armourPieces));
    EXPECT_EQ(dorrelPuzzles.armourPieces, 5);
    ASSERT_TRUE(isQuestDone(kQuestArmour));
    // The key's talk starts by itself once the quest is done, and the phase falls back to none
    // after it.
    ASSERT_NO_FATAL_FAILURE(receiveKey(road, "oswins_key"));
    EXPECT_EQ(questNum, kPhaseNoQuest);
}

void chillArchers(Road& road) {
    ASSERT_TRUE(road.talkTo(findInstanceByUniqueName("captain")));
    ASSERT_EQ(questNum, kPhaseSecondQuest);
    const std::vector<Instance*> archers = objectsRunning(archerCode);
    ASSERT_EQ(archers.size(), 8u);
    // The condition is never met, so all four shots are fired. The result says nothing; what
    // counts is that he still runs the same code.
    road.shootUntil(
        archers[0], clearShotAt(archers[0]), [] { return false; }, 4);
    road.look("archer");
    ASSERT_EQ(archers[0]->code, archerCode) << "plain shots do not fell him";

    ASSERT_NO_FATAL_FAILURE(takeAmmunition(road, "pickIce", kSelectIce));
    int felled = 0;
    for (Instance* archer : archers) {
        // A felled archer keeps his instance and changes his code, which is why the plain pointers
        // from the list still serve and the code is what is watched.
        ASSERT_TRUE(road.shootUntil(
            archer, clearShotAt(archer), [&] { return archer->code != archerCode; }, 10));
        EXPECT_EQ(dorrelPuzzles.archersDefeated, ++felled);
    }
    EXPECT_TRUE(isQuestDone(kQuestArchers));
    // He is held still while the closing talk is open, so this is checked before it is read.
    EXPECT_EQ(dorrelInst->code, playerWaitCode);
    ASSERT_TRUE(road.readOn());
    EXPECT_EQ(questNum, kPhaseNoQuest);
}

void burnHut(Road& road) {
    const RwV3d wall = objectNamed("wall4")->pos + kAxisY * 0.25f;
    const auto standing = [] { return objectRunning(thiefHouseCode) != nullptr; };
    // Shoots at the wall from 0.7 along x, then waits so that the hut is judged after the last
    // shot has had time to land.
    const auto volley = [&](int shots) {
        for (int n = 0; n < shots; ++n) {
            Road::topUp();
            road.shoot(wall + kAxisX * 0.7f, wall);
        }
        road.wait(30);
    };
    ASSERT_TRUE(road.selectShot(kSelectNormal));
    volley(7);
    ASSERT_TRUE(standing()) << "plain shots do it no harm";

    ASSERT_NO_FATAL_FAILURE(takeAmmunition(road, "pickFire", kSelectFire));
    volley(2);
    road.look("hut");
    ASSERT_TRUE(standing());
    // Two fire shots have been spent and must not be enough. Up to four more follow one at a time,
    // so the hut has to fall by the sixth.
    for (int n = 2; n < 6 && standing(); ++n) volley(1);
    ASSERT_FALSE(standing());
    // The pieces may outlive the hut's own code for a while, so their absence is checked later.
    road.wait(90);
    for (const char* piece : {"tdoor", "lvl2wall", "wall1", "wall2", "wall3", "wall4", "roof", "floor"}) {
        EXPECT_EQ(objectNamed(piece), nullptr) << piece;
    }
}

void findGold(Road& road) {
    ASSERT_TRUE(road.talkTo(findInstanceByUniqueName("jester")));
    ASSERT_EQ(questNum, kPhaseFirstQuest);
    ASSERT_NO_FATAL_FAILURE(burnHut(road));
    ASSERT_NO_FATAL_FAILURE(collect(road, goldCoinCode, dorrelPuzzles.goldCoins));
    EXPECT_EQ(dorrelPuzzles.goldCoins, 10);
    ASSERT_TRUE(isQuestDone(kQuestGold));
    ASSERT_NO_FATAL_FAILURE(receiveKey(road, "jesters_key"));
}

// Whether a run at the rock, from outside the stone, breaks any piece.
bool ram(Road& road, const Instance* rock, bool asComet) {
    const int before = dorrelPuzzles.swordRockPieces;
    // Points from the sword through the rock, so he starts 1.2 outside the stone and meets this
    // piece from the open side.
    const RwV3d outward = unit(horizontal(rock->pos - objectNamed("sword")->pos));
    Road::topUp();
    if (asComet) road.hold(kPADButtonX);
    const bool broke = road.flyAt(
        rock->pos + outward * 1.2f, RwV3d(rock->pos), [&] { return dorrelPuzzles.swordRockPieces > before; }, 120);
    // Lets go whether or not the piece broke, so that no held button reaches the next attempt.
    road.letGo();
    road.wait(2);
    return broke;
}

void freeSword(Road& road) {
    const RwV3d jester = findInstanceByUniqueName("jester0")->pos;
    ASSERT_TRUE(road.flyAt(jester - kAxisX, jester, [] { return CHAR_FLAG; }));
    // The blast happens in the middle of the talk; reading stops there for the picture and is
    // taken up again afterwards.
    ASSERT_TRUE(road.readUntil([] { return objectRunning(jesterBlastRockCode) != nullptr; }));
    road.wait(40);
    road.look("kerblam");
    ASSERT_TRUE(road.readOn());
    ASSERT_EQ(questNum, kPhaseSecondQuest);
    // With this rock gone the cave lies open, and he can fly in from x 8 until he is past 11.
    ASSERT_EQ(objectNamed("rockbd"), nullptr);
    const RwV3d mouth{8.0f, -2.5f, 1.9f};
    ASSERT_TRUE(road.flyAt(mouth, mouth + kAxisX, [] { return dorrelInst->pos.x > 11.0f; }));
    road.look("cave");

    EXPECT_FALSE(ram(road, objectNamed("swrock3"), false)) << "it takes a comet";
    for (int left = 12; left > 0; --left) {
        // Listed afresh on each pass, as the broken piece has left. The size check also proves
        // that a ram takes exactly one: 12, then 11, down to 1.
        const std::vector<Instance*> rocks = objectsRunning(rockCode);
        ASSERT_EQ(std::ssize(rocks), left);
        const auto layer = [](Instance* rock) { return record<SwordRock>(rock).layer; };
        // The piece with the highest layer goes first; among equals, the first in the list.
        ASSERT_TRUE(ram(road, std::ranges::max(rocks, {}, layer), true));
    }
    EXPECT_EQ(dorrelPuzzles.swordRockPieces, 12);
    EXPECT_TRUE(isQuestDone(kQuestSword));
    road.wait(200);
    road.look("sword");
    ASSERT_TRUE(road.readOn());
    EXPECT_EQ(questNum, kPhaseNoQuest);
}

void robThief(Road& road, InstanceRef thief) {
    ASSERT_TRUE(road.shootUntil(thief, clearShotAt(thief), [] { return objectRunning(kingKeyDropCode) != nullptr; }));
    road.look("thief");
    const InstanceRef key = objectRunning(kingKeyDropCode);
    // Sets him on the key again at each poll, in case it moves, and yields false so that the wait
    // goes on. The test of the reference comes first, so the position of a key already taken is
    // never read.
    ASSERT_TRUE(road.waitUntil([&] { return !key || (road.place(key->pos + kAbove), false); }, 60));
}

}  // namespace

void playVillage(Road& road) {
    const int keys = dorrelPuzzles.medievalQuestsDone;
    ASSERT_NO_FATAL_FAILURE(findArmour(road));
    ASSERT_NO_FATAL_FAILURE(chillArchers(road));
    // The two quests together add one to the count, not one apiece.
    EXPECT_EQ(dorrelPuzzles.medievalQuestsDone, keys + 1);
}

void playWoods(Road& road) {
    const int keys = dorrelPuzzles.medievalQuestsDone;
    ASSERT_NO_FATAL_FAILURE(findGold(road));
    ASSERT_NO_FATAL_FAILURE(freeSword(road));
    EXPECT_EQ(dorrelPuzzles.medievalQuestsDone, keys + 1);
}

void playTown(Road& road) {
    const Instance* bridge = objectNamed("drawbridge");
    const RwV3d gate = bridge->pos + kAxisY * 0.4f;
    // Starts 1.5 in front of the gate and succeeds once he is 1.0 behind it. The same flight is
    // tried twice: it must fail while the bridge is up and work when it is down.
    const auto flyThroughGate = [&] {
        return road.flyAt(
            gate + kAxisZ * 1.5f, gate, [&] { return dorrelInst->pos.z < gate.z - 1.0f; }, 240);
    };
    EXPECT_FALSE(flyThroughGate());
    EXPECT_EQ(bridge->angX, -90.0f);

    ASSERT_TRUE(road.talkTo(objectNamed("kstocks")));
    // The talk at the stocks is what puts the keys in the level, so it comes before the thieves
    // are shot.
    ASSERT_EQ(objectsRunning(kingKeyCode).size(), 4u);
    ASSERT_TRUE(road.selectShot(kSelectNormal));
    int keys = 0;
    for (Instance* thief : objectsRunning(thiefCode)) {
        ASSERT_NO_FATAL_FAILURE(robThief(road, thief));
        EXPECT_EQ(dorrelPuzzles.kingKeys, ++keys);
    }
    ASSERT_TRUE(isQuestDone(kQuestKingKeys));
    road.wait(100);
    road.look("drawbridge");
    ASSERT_TRUE(road.readOn());
    // The bridge is measured after the talk, by when it must have gone from -90 degrees to level.
    EXPECT_NEAR(bridge->angX, 0.0f, 0.01f);

    ASSERT_TRUE(flyThroughGate());
    const RwV3d king = objectNamed("king")->pos;
    ASSERT_TRUE(road.flyAt(king + kAxisZ, king, [] { return CHAR_FLAG; }));
    ASSERT_NO_FATAL_FAILURE(receiveKey(road, "kings_key"));
    EXPECT_EQ(questNum, kPhaseNoQuest);
}

void playDragonDoor(Road& road) {
    Instance* door = objectRunning(bigDoors);
    road.wait(700);
    road.look("door_keys");
    // Waits on the door's own record and not on a fixed time; the 700 frames before it serve the
    // picture of the keys.
    ASSERT_TRUE(road.waitUntil([&] { return record<DragonDoor>(door).opened; }, 1200));
    road.look("door_open");
    EXPECT_FLOAT_EQ(door->angY, -89.75f);
    ASSERT_TRUE(road.readOn());

    const RwV3d doorway = door->pos + RwV3d{0.55f, 0.2f, 0.0f};
    ASSERT_TRUE(road.flyAt(doorway + kAxisZ * 1.2f, doorway, [] { return newlevel == kDragonsLevel; }));
    ASSERT_TRUE(road.arriveIn(kDragonsLevel));
}

void takePortalTo(Road& road, int destination) {
    const std::vector<Instance*> portals = objectsRunning(portalVortexCode);
    // Searches by the level number kept in the portal's work words. A destination without a portal
    // gives the end of the list, which must be ruled out before it is dereferenced.
    const auto portal = std::ranges::find(portals, destination, [](const Instance* p) { return p->work[kDestLevel]; });
    ASSERT_NE(portal, portals.end());
    const RwV3d middle = (*portal)->pos;
    // Starts one unit out along the portal's own axis, so it works whichever way the portal is
    // turned.
    ASSERT_TRUE(
        road.flyAt(middle + unit((*portal)->frame->matrix.at), middle, [&] { return newlevel == destination; }));
    ASSERT_TRUE(road.arriveIn(destination));
}
