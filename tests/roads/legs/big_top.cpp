/*
 * Wins the three ring races with the controls alone. For each race playBigTop talks to the ring
 * master, which starts the clock in gtimer, and flyTheHoops then holds the throttle and steers
 * afresh on every frame. A win shows first in ringContestState; the quest counts as done only
 * after the ring master's lines have been read, so the talk must be finished before the next race.
 */
#include "roads/legs/big_top.h"

#include <gtest/gtest.h>

#include <utility>

#include "frame/clock.h"
#include "frame/maths.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "frontend/settings.h"
#include "hero/companions/quest_engine.h"
#include "hero/companions/talker.h"
#include "hero/hero.h"

namespace {

void steerAt(Road& road, const RwV3d& target) {
    const RwV3d toward = unit(target - dorrelInst->pos);
    // With the target behind, the sideways part shrinks just when the turn needed is greatest, so
    // its sign alone is used and the stick goes hard over. Ahead, 0.2 gives a stick of -0.6, and
    // anything past a third gives full stick.
    const float left = dot(toward, dorMat.at) > 0.0f ? dot(toward, dorMat.right) : rsgn(dot(toward, dorMat.right));
    road.stick(clampTo(-3.0f * left, -1.0f, 1.0f), clampTo(-4.0f * dot(toward, dorMat.up), -1.0f, 1.0f));
}

}  // namespace

bool flyTheHoops(Road& road, const Road::Condition& done) {
    const Instance* marker = objectNamed("ring3");
    road.hold(kPADButtonL);
    road.readUntil(
        [&] {
            // The marker is looked up once but its position is read each frame, so the steering
            // follows it from hoop to hoop.
            steerAt(road, marker->pos);
            return done() || questNum <= kPhaseNoQuest;
        },
        gtimer + 1000);
    road.letGo();
    // Asked again, because the loop also ends when the race is lost or the frames run out.
    return done();
}

void playBigTop(Road& road) {
    const struct {
        Quest quest;
        int hardFrames;
        int wonLine;
    } races[] = {{kQuestRingRace1, 7200, 4}, {kQuestRingRace2, 6600, 8}, {kQuestRingRace3, 6300, 11}};
    Instance* ringMaster = objectNamed("ring_master");
    const int tickets = dorrelPuzzles.carnivalQuestsDone;

    for (int won = 0; won < kRingRacesGoal; ++won) {
        const auto& [quest, hardFrames, wonLine] = races[won];
        SCOPED_TRACE("race " + std::to_string(won + 1));
        ASSERT_TRUE(road.talkTo(ringMaster));
        ASSERT_EQ(questNum, won + 1);
        // Below hard difficulty there are 120 frames more, so the first race starts at 7320
        // instead of 7200.
        EXPECT_NEAR(gtimer, hardFrames + (HARD_DIFFICULTY ? 0 : 120), 10);

        int spare = gtimer;
        int worstLoss = 0;
        ASSERT_TRUE(flyTheHoops(road, [&] {
            // The exchange returns the last frame's clock, so the difference is what this frame
            // cost: 7000 to 6999 is 1, and a penalty would show as more. Skipping a clock at zero
            // leaves spare at the last time that was still running.
            if (gtimer > 0) worstLoss = std::max(worstLoss, std::exchange(spare, gtimer) - gtimer);

            return dorrelPuzzles.ringContestState > won;
        }));
        EXPECT_EQ(worstLoss, 1) << "no hoop was missed";
        EXPECT_GT(spare, 10 * kFramesPerSecond) << "there is time for a mistake or two";
        EXPECT_EQ(dorrelPuzzles.ringPoints, 3);
        EXPECT_EQ(questNum, kPhaseRaceEnded);
        EXPECT_EQ(record<Talker>(ringMaster).lineIndex, wonLine);
        EXPECT_FALSE(isQuestDone(quest));

        ASSERT_TRUE(road.waitUntil([] { return CHAR_FLAG; }, 300));
        road.wait(150);
        road.look("ring-master" + std::to_string(won + 1));
        ASSERT_TRUE(road.readOn());
        EXPECT_TRUE(isQuestDone(quest));
    }
    // The three races together earn one ticket.
    EXPECT_EQ(dorrelPuzzles.carnivalQuestsDone, tickets + 1);
}
