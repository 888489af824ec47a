/*
 * Flies the hero through level 9 by pad and checks the game's own state on the way: a talk with
 * the Guardian, four trials in turn, then the way out to the final battle. A trial looks up its
 * room's record, flies in through enter, solves the room by its own route and hands over to
 * finish, which destroys the generator and expects spiritTestsPassed to rise by one. The trials
 * share that count, the clock gtimer and the hero's position, so one starts where the last left
 * him. A fatal assertion leaves just the function it stands in, hence the wrapped calls.
 */
#include "roads/legs/spirit_tests.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/guardian_spectre.h"
#include "frame/audio/channels.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "frontend/settings.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "support/pilot.h"
#include "world/banks/sound_ids.h"
#include "worlds/spirit/trials/arch.h"
#include "worlds/spirit/trials/breakable_wall.h"
#include "worlds/spirit/trials/fan.h"
#include "worlds/spirit/trials/generator.h"
#include "worlds/spirit/trials/guard_door.h"
#include "worlds/spirit/trials/rooms.h"

namespace {

// First waypoint of both the trench and the arch route, from which the two part.
constexpr RwV3d kMidHall{-7.1f, -1.3f, 21.2f};

// Gives a reference to the live record rather than a copy, so conditions that poll room.running or
// room.goalReached see them change as frames pass. An instance must be running that code.
TestRoom& roomOf(InstanceCode code) { return record<TestRoom>(objectRunning(code)); }

// Flies on until the second door slams. Its hint holds the clock.
void enter(Road& road, const TestRoom& room, const RwV3d& inside, int clock) {
    ASSERT_TRUE(Pilot(road).flyUntil(inside, [&] { return room.running; }));
    EXPECT_TRUE(MENU_FLAG);
    road.wait(100);
    // The clock has to show its full starting value even after 100 frames, 4800 for the trench
    // when not on hard, so this is read before the hint is dismissed. The spectre room has no
    // clock and passes 0.
    EXPECT_EQ(gtimer, clock);
    ASSERT_TRUE(road.readOn());
}

// Through the last door, and the generator to pieces. All but the fourth end with a fade back to the start.
void finish(Road& road, const TestRoom& room, const RwV3d& beforeDoor, const RwV3d& beyondDoor) {
    // The trench run ends on goalReached and the spectre fight on roomPassed, so either will do.
    ASSERT_TRUE(room.goalReached || room.roomPassed);
    EXPECT_EQ(gtimer, 0);
    // Taken before the first shot: the count to compare with later, and references that test false
    // once their object has gone.
    const int passed = dorrelPuzzles.spiritTestsPassed;
    const InstanceRef generator = room.generator;
    const InstanceRef lastDoor = room.door3;

    Pilot pilot(road);
    ASSERT_TRUE(pilot.follow({beforeDoor, beyondDoor}));
    // Stops at negative hit points rather than at the object's disappearance, so that the picture
    // catches the generator breaking up. It then has 300 frames to vanish.
    ASSERT_TRUE(pilot.shootUntil(generator, [&] { return record<Generator>(generator).hitPoints < 0; }));
    road.look("generator-" + std::to_string(passed));
    ASSERT_TRUE(road.waitUntil([&] { return !generator; }, 300));
    EXPECT_EQ(dorrelPuzzles.spiritTestsPassed, passed + 1);
    // The quest must turn done on exactly the test that brings the count to the goal, neither
    // sooner nor later.
    EXPECT_EQ(isQuestDone(kQuestSpiritTests), passed + 1 == kSpiritTestsGoal);
    if (isQuestDone(kQuestSpiritTests)) return;

    road.wait(75);
    EXPECT_FALSE(lastDoor);
    EXPECT_LT(RwV3dLength(dorrelInst->pos - StartPos), 0.1f);
}

// A spinning arch may stand edge on, so he makes for a point just beyond its plane; having missed, he turns back.
void headThroughLitArch(Pilot& pilot) {
    for (Instance* arch : objectsRunning(archCode)) {
        if (record<Arch>(arch).archState != ArchState::Lit) continue;
        const RwV3d& normal = arch->frame->matrix.at;
        // The dot product is positive when he is on the side the normal points to, and the target
        // then lies 0.1 behind the plane. Two units out along the normal gives sign 1 and a point
        // at -0.1; once he is across, the sign flips and so does the point.
        pilot.headFor(arch->pos - normal * (0.1f * rsgn(dot(normal, dorrelInst->pos - arch->pos))));
    }
}

// Compares sound pointers, so a fan is counted for as long as a channel still holds its sound.
int fansHumming() { return static_cast<int>(std::ranges::count(fxChannels, &sounds[kSoundFan])); }

void stopFan(Road& road, Instance* button) {
    // The button is shot from wherever the caller has flown him, so he must already have it within
    // reach.
    ASSERT_TRUE(Pilot(road).shootUntil(button, [=] { return !record<FanButton>(button).buttonArmed; }));
}

}  // namespace

void playTrenchTest(Road& road) {
    // The line down the trench, flown towards falling z from 12.6 to -31.3. Sidesteps are written
    // as offsets from it.
    constexpr float x = -2.7f, y = -4.9f;
    const TestRoom& room = roomOf(trenchRoomCode);
    Pilot pilot(road);
    ASSERT_TRUE(pilot.follow({kMidHall, {-5.0f, -2.4f, 17.4f}, {-5.0f, -2.5f, 15.3f}, {x, y, 12.6f}}));
    ASSERT_NO_FATAL_FAILURE(enter(road, room, {x, y, 9.0f}, HARD_DIFFICULTY ? 3900 : 4800));

    // Round the sliders, under the razor's reach and between the crushers.
    ASSERT_TRUE(pilot.follow({{x + 0.4f, y, 7.4f}, {x - 0.4f, y, 5.4f}, {x + 0.4f, y, 3.4f}}));
    // Both low points are at x -2.08 and y -5.45, so he goes from z 1.0 to -0.6 without drifting,
    // and returns to the middle line afterwards.
    ASSERT_TRUE(
        pilot.follow({{x + 0.62f, y - 0.55f, 1.0f}, {x + 0.62f, y - 0.55f, -0.6f}, {x, y, -3.0f}, {x, y, -10.0f}}));

    Instance* wall = objectNamed("breakwall");
    // This button is the comet. It stays down until the wall reports itself disarmed, and is let
    // go before the next waypoints.
    road.hold(kPADButtonX);
    ASSERT_TRUE(pilot.flyUntil(wall->pos, [=] { return !record<BreakableWall>(wall).wallArmed; }));
    road.release(kPADButtonX);
    ASSERT_TRUE(pilot.follow({{x, y, -16.0f}, {x, y, -17.3f}}));
    road.tap(kPADButtonB);
    ASSERT_TRUE(pilot.follow({{x, y, -23.5f}, {x + 0.62f, y - 0.55f, -25.6f}, {x + 0.62f, y - 0.55f, -27.2f}}));
    ASSERT_TRUE(pilot.flyUntil({x, y, -30.0f}, [&] { return room.goalReached; }));
    road.wait(100);
    finish(road, room, {x, y, -30.2f}, {x, y, -31.3f});
}

void playArchTest(Road& road) {
    const TestRoom& room = roomOf(archRoomCode);
    Pilot pilot(road);
    ASSERT_TRUE(pilot.follow({kMidHall, {-7.1f, 1.5f, 18.0f}, {-7.1f, 1.6f, 15.0f}}));
    ASSERT_NO_FATAL_FAILURE(enter(road, room, {-7.1f, 1.6f, 12.0f}, HARD_DIFFICULTY ? 1800 : 2700));
    road.look("arches");
    // Steers anew on each poll, through the comma operator, since the lit arch changes and spins.
    // Running out of time also ends the wait, and the limit of 3000 lies above both starting
    // clocks. The result is dropped because the arch count below gives the verdict.
    road.waitUntil([&] { return headThroughLitArch(pilot), room.goalReached || !room.running; }, 3000);
    road.letGo();
    ASSERT_EQ(room.archesPassed, kArchesNeeded);
    ASSERT_TRUE(pilot.follow({{-10.1f, 2.3f, 6.8f}}));
    finish(road, room, {-10.1f, 1.8f, 5.5f}, {-10.1f, 1.8f, 4.1f});
}

void playFanTest(Road& road) {
    constexpr float y = -2.0f;
    const TestRoom& room = roomOf(fanRoomCode);
    const std::vector<Instance*> buttons = objectsRunning(fanButtonCode);
    // The route depends on the order of this list: button 0 is shot from z 17.6, button 1 from z
    // 12.4, and buttons 2 and 3 from one spot at x 8.6.
    ASSERT_EQ(buttons.size(), 4u);
    Pilot pilot(road);
    ASSERT_TRUE(pilot.follow({{-5.6f, y, 21.4f}, {-3.0f, y, 21.4f}, {0.9f, y, 21.6f}}));
    ASSERT_NO_FATAL_FAILURE(enter(road, room, {1.0f, y, 18.0f}, HARD_DIFFICULTY ? 7800 : 9000));

    // There is no flying against a fan that still runs.
    ASSERT_FALSE(pilot.flyUntil(
        {1.0f, y, 13.0f}, [] { return dorrelInst->pos.z < 14.5f; }, 400));
    ASSERT_TRUE(pilot.follow({{1.4f, y, 17.6f}}));
    // Shows that the count does rise while fans run; without this the zero expected after the last
    // button would prove nothing.
    EXPECT_GT(fansHumming(), 0);
    ASSERT_NO_FATAL_FAILURE(stopFan(road, buttons[0]));
    ASSERT_TRUE(pilot.follow({{1.0f, y, 16.3f}, {1.0f, y, 12.4f}}));
    ASSERT_NO_FATAL_FAILURE(stopFan(road, buttons[1]));
    ASSERT_TRUE(pilot.follow({{2.4f, y, 11.2f}, {6.0f, y, 11.2f}, {8.6f, -1.4f, 12.4f}}));
    ASSERT_NO_FATAL_FAILURE(stopFan(road, buttons[2]));
    ASSERT_NO_FATAL_FAILURE(stopFan(road, buttons[3]));
    EXPECT_EQ(fansHumming(), 0) << "a fan that has been switched off hums on";
    ASSERT_TRUE(pilot.follow({{9.0f, y, 9.8f}, {9.0f, y, 4.8f}}));
    road.wait(100);
    finish(road, room, {9.0f, y, 4.0f}, {9.0f, y, 2.7f});
}

void playSpectreTest(Road& road) {
    const TestRoom& room = roomOf(spectreRoomCode);
    ASSERT_TRUE(Pilot(road).follow({{-8.6f, -2.0f, 21.4f}, {-21.0f, -2.0f, 21.4f}}));
    ASSERT_NO_FATAL_FAILURE(enter(road, room, {-24.0f, -2.0f, 21.4f}, 0));
    EXPECT_EQ(spectresToGo, 24);

    // A spectre is worth shooting while it can be homed on. Losing that flag, like vanishing, ends
    // the shots at it.
    const auto isAbroad = [](const Instance* spectre) { return (spectre->flags & kFlagHomingTarget) != 0; };
    // The bound turns a room that never passes into a failed assertion below instead of an endless
    // loop.
    for (int round = 0; round < 200 && !room.roomPassed; ++round) {
        for (const InstanceRef spectre : objectsRunning(guardianSpectreCode)) {
            if (!spectre) continue;
            // Finds a place beside the spectre, square to the line from the room's middle. With
            // outward (1, 0, 0) the cross product with the y axis is (0, 0, 1), so he shoots from
            // 0.4 along z.
            const RwV3d outward = unit(horizontal(spectre->pos - objectRunning(spectreRoomCode)->pos));
            const RwV3d aside = cross(outward, kAxisY) * 0.4f;
            road.shootUntil(
                spectre, aside, [&] { return !spectre || !isAbroad(spectre); }, 3);
        }
        if (round == 8) road.look("spectres");
        road.topUp();
        road.wait(60);
    }
    ASSERT_TRUE(room.roomPassed);
    EXPECT_TRUE(objectsRunning(guardianSpectreCode).empty());
    // With no clock to beat, he is simply set down before the last door, already turned to face
    // it.
    road.place({-29.0f, -2.5f, 23.4f}, -90.0f);
    road.wait(100);
    finish(road, room, {-30.8f, -2.5f, 23.4f}, {-32.2f, -2.5f, 23.4f});
}

void playSpiritTests(Road& road) {
    ASSERT_EQ(level, kSpiritTestsLevel);
    Pilot pilot(road);
    ASSERT_TRUE(pilot.flyUntil(objectNamed("guardian_of_light")->pos, [] { return CHAR_FLAG; }));
    road.wait(100);
    road.look("guardian");
    ASSERT_TRUE(road.readOn());
    ASSERT_EQ(questNum, kPhaseFirstQuest);

    for (const auto play : {playTrenchTest, playArchTest, playFanTest, playSpectreTest}) {
        // Done between the trials because the three with a clock do not top him up on the way, and
        // a shot chosen earlier could still be selected.
        road.topUp();
        ASSERT_TRUE(road.selectShot(kSelectNormal));
        ASSERT_NO_FATAL_FAILURE(play(road));
    }

    // The scene brings him to the Guardian, who breaks the villain's door.
    ASSERT_TRUE(road.waitUntil([] { return CHAR_FLAG; }, 100));
    EXPECT_FALSE(objectNamed("prison"));
    EXPECT_FALSE(objectNamed("electricChain"));
    ASSERT_TRUE(road.readOn());
    ASSERT_TRUE(road.waitUntil([] { return !objectNamed("vrdoor1") && !objectNamed("vrdoor2"); }, 500));
    ASSERT_TRUE(pilot.follow({{-7.1f, -2.2f, 19.2f}, {-7.1f, -2.4f, 16.6f}}));
    // newlevel holds just the request; arriveIn then carries the road into the level itself.
    ASSERT_TRUE(pilot.flyUntil({-7.1f, -2.5f, 14.2f}, [] { return newlevel == kFinalBattleLevel; }));
    ASSERT_TRUE(road.arriveIn(kFinalBattleLevel));
}
