/*
 * Drives the big top level through a scripted road: once from its start to the portal out, then
 * the ring race and the acrobats in detail. Each test builds its own BigTopRoad, whose constructor
 * brings the game from the title into the level. The road moves the hero and lets frames pass, and
 * the checks read the game's own globals and objects. Within a test each step relies on the state
 * that the last one left.
 */
#include "roads/legs/big_top.h"

#include <gtest/gtest.h>

#include "frame/level_request.h"
#include "frame/music.h"
#include "frontend/quest_progress.h"
#include "hero/companions/quest_engine.h"
#include "hero/companions/talker.h"
#include "script/particles.h"
#include "worlds/carnival/big_top/acrobat.h"
#include "worlds/carnival/big_top/ring_contest.h"

namespace {

class BigTopRoad : public Road {
public:
    BigTopRoad() { EXPECT_TRUE(title() && enterLevel(kBigTopLevel) && readOn()); }

    // The frames that it costs to be in that hoop of the first race for one frame.
    int costOfHoop(int number) {
        place(objectsNamed("circus_ring1").at(number - 1)->pos);
        const int before = gtimer;
        wait(1);
        // gtimer runs down, so the difference is positive. The waited frame is part of it, which
        // makes 1 the cost of a hoop with no penalty.
        return before - gtimer;
    }
};

TEST(Roads, TheBigTop) {
    BigTopRoad road;
    playBigTop(road);

    const Instance* portal = objectNamed("vortex2");
    road.flyAt(portal->pos - kAxisZ, portal->pos, [] { return newlevel != kNoLevel; });
    EXPECT_EQ(newlevel, kFairgroundLevel);
}

TEST(Roads, MissedHoopsCostTimeAndALostRaceIsOfferedAgain) {
    BigTopRoad road;
    Instance* ringMaster = objectNamed("ring_master");
    const Instance* hoop = objectNamed("circus_ring1");
    EXPECT_EQ(hoop->pos.y, 100.0f);
    ASSERT_TRUE(road.talkTo(ringMaster));
    road.wait(80);
    EXPECT_TRUE(DORREL_IN_RING_QUEST);
    EXPECT_NE(trackName.find("BTOPRING"), std::string::npos);
    // The second race's hoops stay parked at height 100 while the first race is on.
    EXPECT_EQ(objectNamed("circus_ring2")->pos.y, 100.0f);

    EXPECT_EQ(road.costOfHoop(1), 1);
    // Going from hoop 1 to hoop 3 misses one hoop: 300 frames, and 1 for the wait. Staying at hoop
    // 3 is not charged again.
    EXPECT_EQ(road.costOfHoop(3), 301);
    EXPECT_EQ(road.costOfHoop(3), 1);
    EXPECT_EQ(objectNamed("ring3")->pos, objectsNamed("circus_ring1")[3]->pos);
    EXPECT_EQ(road.costOfHoop(2), 19 * 300 + 1) << "a hoop behind is the next lap's";
    EXPECT_EQ(dorrelPuzzles.ringPoints, 1);

    // gtimer is the number of frames left, so the race must end within a frame of its running out.
    ASSERT_TRUE(road.waitUntil([] { return questNum == kPhaseRaceEnded; }, gtimer + 1));
    EXPECT_EQ(record<Talker>(ringMaster).lineIndex, 3);
    ASSERT_TRUE(road.readUntil([] { return questNum == kPhaseNoQuest; }) && road.readOn());
    EXPECT_EQ(dorrelPuzzles.ringContestState, 0);
    EXPECT_FALSE(isQuestDone(kQuestRingRace1) || DORREL_IN_RING_QUEST);
    EXPECT_NE(trackName.find("BTOPMAIN"), std::string::npos);
    EXPECT_EQ(hoop->pos.y, 100.0f);

    ASSERT_TRUE(road.talkTo(ringMaster));
    EXPECT_EQ(questNum, kPhaseFirstQuest);
    // A cost of 1 shows that the order of hoops began afresh with the new race.
    EXPECT_EQ(road.costOfHoop(1), 1);
}

TEST(Roads, TheAcrobatsKeepUpTheirAct) {
    BigTopRoad road;
    const Instance* rope = objectNamed("tightrope");
    const float cloth = objectNamed("trampoline")->pos.y;
    const Instance* acrobat = objectNamed("circus_clown");

    ASSERT_TRUE(road.waitUntil([&] { return isOnRope(acrobat) && acrobat->pos.x > -0.43f; }, 3000));
    road.wait(1);
    EXPECT_LT(std::min(rope->particles[1].pos.y, rope->particles[2].pos.y), rope->pos.y - 0.05f);
    road.aim(acrobat->pos + RwV3d{0.6f, 0.0f, 1.2f}, acrobat->pos - kAxisY * 0.4f);
    road.wait(20);
    road.look("tightrope");

    ASSERT_TRUE(road.shootUntil(
        acrobat, {0.0f, 0.0f, 0.6f}, [&] { return !isOnRope(acrobat); }, 5));
    road.aim({0.3f, cloth + 0.4f, 1.2f}, {0.0f, cloth, 0.0f});
    ASSERT_TRUE(road.waitUntil([&] { return feetOf(acrobat).y < cloth - 0.08f; }, 200));
    road.look("trampoline");
    EXPECT_TRUE(road.waitUntil([&] { return isOnRope(acrobat); }, 3000)) << "he finds his way back";

    // Removing a single clown must take the rope and the trampoline with it.
    del_inst(objectsNamed("circus_clown").back());
    road.wait(2);
    EXPECT_FALSE(objectNamed("tightrope") || objectNamed("trampoline"));
}

}  // namespace
