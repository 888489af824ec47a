/*
 * Flies through the trials of the spirit world: once from start to end, then each with its ways to
 * be lost, reset and won. A trial begins when the hero passes a room's second door, which sets the
 * room running, and ends with him back at the start point. The tests hold references to the live
 * room and object records and set a few of their fields, such as the time left, to get to an
 * outcome sooner.
 */
#include "roads/legs/spirit_tests.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/guardian_spectre.h"
#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "frontend/settings.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "support/pilot.h"
#include "worlds/spirit/trials/arch.h"
#include "worlds/spirit/trials/breakable_wall.h"
#include "worlds/spirit/trials/fan.h"
#include "worlds/spirit/trials/generator.h"
#include "worlds/spirit/trials/rooms.h"

namespace {

constexpr RwV3d kOnward{0.0f, 0.0f, -1.0f};

bool enterHalls(Road& road) { return road.title() && road.enterLevel(kSpiritTestsLevel) && road.readOn(); }

// Flies through a room's second door, which is hinged on his right, and waits for its hint to go.
bool startTest(Road& road, const TestRoom& room, const RwV3d& heading = kOnward) {
    // The door's position is its hinge, so the middle of the opening lies 0.35 to the left of it.
    // Heading along -z, the cross product is (-1, 0, 0), which moves the point to -x. The flight
    // begins 1.9 before the door.
    const RwV3d doorway = room.door2->pos + cross(kAxisY, heading) * 0.35f;
    return road.flyAt(doorway - heading * 1.9f, doorway, [&] { return room.running; }) && road.readOn();
}

TestRoom& roomOf(InstanceCode code) { return record<TestRoom>(objectRunning(code)); }

// Also true before he has left, so it tells something only once a trial has been started.
bool isBackAtStart() { return RwV3dLength(dorrelInst->pos - StartPos) < 0.1f; }

TEST(Roads, SpiritTests) {
    Road road;
    ASSERT_TRUE(enterHalls(road));
    playSpiritTests(road);
}

TEST(Roads, SpiritTestsCanBeFlownInTheHardTimes) {
    Road road;
    ASSERT_TRUE(enterHalls(road));
    HARD_DIFFICULTY = true;
    // Set after the level was entered, so that the trials are started with these values.
    questNum = kPhaseFirstQuest;
    for (const auto play : {playFanTest, playArchTest, playTrenchTest}) ASSERT_NO_FATAL_FAILURE(play(road));
}

TEST(Roads, SpiritTestThatRunsOutOfTimeIsSetUpAgain) {
    Road road;
    ASSERT_TRUE(enterHalls(road));
    Instance* wall = objectNamed("breakwall");
    Instance* button = objectRunning(fanButtonCode);
    const auto litArches = [] {
        return std::ranges::count_if(objectsRunning(archCode),
                                     [](Instance* arch) { return record<Arch>(arch).flames[0].light; });
    };
    const struct {
        InstanceCode room;
        std::function<void()> makeProgress;
        Road::Condition isUntouched;
    } cases[] = {
        {trenchRoomCode,
         [&] {
             const auto broken = [&] { return !record<BreakableWall>(wall).wallArmed; };
             // The same flight is made twice, and only holding X may change the outcome. The wall
             // standing up to the first shows that the boost is what breaks it.
             EXPECT_FALSE(road.flyAt(wall->pos - kOnward, wall->pos, broken, 100)) << "without the boost";
             road.hold(kPADButtonX);
             road.flyAt(wall->pos - kOnward, wall->pos, broken);
             road.letGo();
         },
         [&] { return record<BreakableWall>(wall).wallArmed; }},
        {fanRoomCode, [&] { road.shoot(button->pos - kOnward * 0.7f, button->pos); },
         [&] { return record<FanButton>(button).buttonArmed && record<Fan>(objectRunning(fanCode)).fanOn; }},
        {archRoomCode, [] {}, [&] { return litArches() == 0; }},
    };
    for (const auto& [code, makeProgress, isUntouched] : cases) {
        TestRoom& room = roomOf(code);
        // The second attempt shows that a room which was reset can be started and lost again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            ASSERT_TRUE(startTest(road, room));
            makeProgress();
            // Without this the check after the reset would prove nothing. The arch room has no
            // progress of its own to make, so its start alone must have lit an arch.
            EXPECT_FALSE(isUntouched());
            // Only the trench's first attempt runs its full time. The others are cut to 5, which
            // gives the wait below a limit of 5 + 45 = 50.
            if (attempt > 0 || code != trenchRoomCode) room.timeLeft = 5;  // one clock is waited out
            ASSERT_TRUE(road.waitUntil(isBackAtStart, room.timeLeft + 45));
            road.wait(45);
            EXPECT_FALSE(room.running);
            EXPECT_EQ(gtimer, 0);
            EXPECT_TRUE(isUntouched());
        }
    }
}

TEST(Roads, GeneratorFallsToSixteenPlainShotsOrTwoChargedOnes) {
    Road road;
    ASSERT_TRUE(enterHalls(road));
    for (const auto& [code, charged, shots] : {std::tuple{&trenchRoomCode, false, 16}, {fanRoomCode, true, 2}}) {
        const TestRoom& room = roomOf(code);
        const InstanceRef generator = room.generator;
        // Counted from here, because the second generator falls when the first has already been
        // passed.
        const int passed = dorrelPuzzles.spiritTestsPassed;
        const auto shoot = [&, charged = charged] {
            const RwV3d from = generator->pos - kOnward * 0.8f;
            charged ? road.shootCharged(from, generator->pos) : road.shoot(from, generator->pos);
        };
        ASSERT_TRUE(startTest(road, room));
        // Puts him just short of the third door and so past the trial itself, since only the
        // generator matters here.
        road.place(room.door3->pos - kOnward * 0.5f);
        road.wait(2);
        for (int i = 0; i < shots; ++i) {
            // Looked at before every shot, so 15 plain shots or one charged shot must not be
            // enough.
            EXPECT_FALSE(record<Generator>(generator).falling);
            shoot();
        }
        ASSERT_TRUE(road.waitUntil([&] { return record<Generator>(generator).exploded; }, 80));

        // Shooting the wreck does not put off the end.
        for (int i = 0; i < 4; ++i) road.shoot(generator->pos - kOnward * 0.8f, generator->pos);
        ASSERT_TRUE(road.waitUntil([&] { return dorrelPuzzles.spiritTestsPassed == passed + 1; }, 80));
        ASSERT_TRUE(road.waitUntil(isBackAtStart, 50));
        road.wait(45);
    }
}

TEST(Roads, TrenchObstaclesHurtOrBarTheWay) {
    Road road;
    ASSERT_TRUE(enterHalls(road));
    const auto hurt = [] { return dorrelStats.health < MAX_HEALTH; };
    const RwV3d razor = objectNamed("razorFan")->pos;
    EXPECT_TRUE(road.flyAt(razor - kOnward, razor, hurt));
    road.wait(70);
    road.topUp();

    const std::vector<Instance*> crushers = objectsNamed("movwal01");
    // Halfway between the two crushers. He waits one unit in front of it until they are more than
    // 1.5 apart in height, and is then put between them to be caught as they close.
    const RwV3d gap = (crushers[0]->pos + crushers[1]->pos) * 0.5f;
    road.aim(gap - kOnward, gap);
    ASSERT_TRUE(road.waitUntil([&] { return crushers[0]->pos.y - crushers[1]->pos.y > 1.5f; }, 320));
    road.place(gap);
    EXPECT_TRUE(road.waitUntil(hurt, 320));

    const RwV3d bars = objectNamed("gridwall")->pos;
    // The way through leads towards -z, so he is past the bars when his z is 0.3 below theirs.
    const auto through = [&] { return dorrelInst->pos.z < bars.z - 0.3f; };
    EXPECT_FALSE(road.flyAt(bars - kOnward, bars, through));
    // The same bars that stopped him let him through after B.
    road.tap(kPADButtonB);
    EXPECT_TRUE(road.flyAt(bars - kOnward * 0.5f, bars, through, 100));
    // By now the effect of B has to be over, so the bars stop him from the far side too.
    road.wait(180);
    EXPECT_FALSE(road.flyAt(bars + kOnward, bars, [&] { return dorrelInst->pos.z > bars.z; }));
}

TEST(Roads, SpectreTestIsLostWithALifeAndForgottenOnLeaving) {
    Road road;
    ASSERT_TRUE(enterHalls(road));
    const TestRoom& room = roomOf(spectreRoomCode);
    // This room is entered along -x, unlike the others, so the heading is given.
    ASSERT_TRUE(startTest(road, room, -kAxisX));
    road.place({-24.5f, -2.5f, 23.4f}, -90.0f);
    ASSERT_TRUE(road.waitUntil([] { return dorrelStats.health < MAX_HEALTH - 20; }, 3000));
    road.look("spectres-attack");

    const int lives = dorrelStats.lives;
    dorrelStats.health = 0;
    ASSERT_TRUE(road.waitUntil(isBackAtStart, 400));
    EXPECT_EQ(dorrelStats.lives, lives - 1);
    EXPECT_FALSE(room.running);
    // The spectres still exist after the loss, but shots must no longer home in on them.
    for (const Instance* spectre : objectsRunning(guardianSpectreCode))
        EXPECT_FALSE(spectre->flags & kFlagHomingTarget);

    road.wait(10);
    ASSERT_TRUE(startTest(road, room, -kAxisX));
    // The second start begins with the full number again, whatever was done in the first. Of the
    // 24 to beat, 12 are active at once.
    EXPECT_EQ(spectresToGo, 24);
    EXPECT_EQ(room.activeSpectres, 12);
    EXPECT_TRUE(dorrelStats.respawnInPlace);
    // Leaving in the middle of the trial must take back the respawn in place, or it would carry
    // over into the castle.
    ASSERT_TRUE(road.enterLevel(kCastleLevel));
    EXPECT_FALSE(dorrelStats.respawnInPlace);
}

TEST(Roads, SpiritWorldStaysOpenOnceItIsWon) {
    Road road;
    ASSERT_TRUE(road.title() && road.enterLevel(kCastleLevel));
    // Marked before the level is entered, so that it is built as already won.
    dorrelPuzzles.done |= kQuestSeals | kQuestSpiritTests;
    ASSERT_TRUE(road.enterLevel(kSpiritTestsLevel) && road.readOn());
    for (const char* gone : {"prison", "generator", "electricChain", "gdoor2t", "gdoor3s", "vrdoor1", "vrdoor2"})
        EXPECT_FALSE(objectNamed(gone)) << gone;

    // The flight ends when the castle is asked for, which is before it is loaded, so the arrival
    // is awaited separately.
    ASSERT_TRUE(Pilot(road).flyUntil({-7.1f, -1.3f, 26.8f}, [] { return newlevel == kCastleLevel; }));
    ASSERT_TRUE(road.arriveIn(kCastleLevel));
    EXPECT_EQ(objectNamed("lvl10doorl")->angY, -90.0f);
}

}  // namespace
