/*
 * Plays the fight with Vorlak as five steps in one fixed order, from his speech to the arrival in
 * the house, and checks the boss's record and the quest state as it goes. Each step starts from
 * the state the one before it leaves: the boss down to 1 hit point, the dome gone, the giant
 * beaten. The shooting rests on holdStance, which tops the hero up and re-aims him through a
 * Stance function, while fireUntil taps the fire button over it and counts the hits.
 */
#include "roads/legs/final_battle.h"

#include <gtest/gtest.h>

#include "enemies/vorlak/arena/cage.h"
#include "enemies/vorlak/arena/dome.h"
#include "enemies/vorlak/arena/ghosts.h"
#include "enemies/vorlak/arena/wreckage.h"
#include "enemies/vorlak/vorlak.h"
#include "frame/level_request.h"
#include "frame/scene.h"
#include "frontend/quest_progress.h"
#include "fx/shots/spirit_blast.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "world/cutscene/timeline.h"

namespace {

// Where the level's scenes start on its timeline.
constexpr float kWinScene = 70.0f;
constexpr float kEdgeScene = 95.0f;

constexpr RwV3d kFireJar{0.0f, 1.0f, 2.6f};
constexpr RwV3d kBeforeGiant{0.0f, 2.6f, 4.85f};

Vorlak& boss() { return record<Vorlak>(vorlak); }

// Close by, on the side away from the wall and the pit.
void stalk(Road& road) {
    // With the boss more than 1 from the point 1.5 above the origin, the hero stands 0.6 from him
    // on that side: a boss at (3, 1.5, 0) puts him at (2.4, 1.5, 0). Nearer in, the direction may
    // have no length to divide by, so the z axis serves instead.
    const RwV3d inward = RwV3d{0.0f, 1.5f, 0.0f} - vorlak->pos;
    road.aim(vorlak->pos + (RwV3dLength(inward) > 1.0f ? unit(inward) : kAxisZ) * 0.6f, vorlak->pos);
}

void faceGiant(Road& road) { road.aim(kBeforeGiant, vorlak->pos); }

using Stance = void (*)(Road&);

// Keeps the hero well and in his stance until `done`.
bool holdStance(Road& road, Stance stance, const Road::Condition& done, int maxFrames) {
    return road.waitUntil(
        [&] {
            if (done()) return true;
            Road::topUp();
            stance(road);
            return false;
        },
        maxFrames);
}

void pressFire(Road& road, Stance stance, int frames) {
    road.hold(kPADButtonA);
    holdStance(
        road, stance, [] { return false; }, frames);
    road.release(kPADButtonA);
}

// Taps A until `done`, and returns how many shots took hit points.
int fireUntil(Road& road, Stance stance, const Road::Condition& done, int maxShots) {
    int hits = 0;
    int hitPoints = boss().hitPoints;
    const auto countHits = [&] {
        hits += boss().hitPoints < hitPoints;
        hitPoints = boss().hitPoints;
        return done();
    };
    // One shot takes 22 frames, 2 with the button down and 20 with it up, so a limit of 10 shots
    // means 220 frames.
    for (int frame = 0; frame < maxShots * 22 && !countHits(); ++frame) {
        frame % 22 < 2 ? road.hold(kPADButtonA) : road.release(kPADButtonA);
        holdStance(
            road, stance, [] { return false; }, 1);
    }
    road.release(kPADButtonA);
    return hits;
}

bool aShotFliesBack() {
    for (Instance* shot : objectsRunning(spiritBlastCode)) {
        const auto& blast = record<SpiritBlast>(shot);
        // A blast is on its way back when it moves against the hero's forward axis: facing (0, 0,
        // -1), a velocity of (0, 0, 2) gives -2. The test means this only while he still faces the
        // way he fired.
        if (blast.burstState == BurstState::Flying && dot(blast.velocity, dorMat.at) < 0.0f) return true;
    }
    return false;
}

void hearVorlakOut(Road& road) {
    ASSERT_TRUE(road.readUntil([] { return vorlak && heroIsFree(); }));
    EXPECT_TRUE(isQuestGiven(kQuestVorlak));
    EXPECT_EQ(objectsRunning(cageGhostCode).size(), 4u);
    EXPECT_EQ(viewDist, 9.0f);
    road.look("vorlak");
}

void beatFlier(Road& road) {
    ASSERT_TRUE(road.selectShot(kSelectNormal));
    fireUntil(road, stalk, aShotFliesBack, 10);
    EXPECT_TRUE(aShotFliesBack());
    EXPECT_EQ(boss().hitPoints, 150);

    road.touch(kFireJar);
    ASSERT_TRUE(road.selectShot(kSelectFire));
    EXPECT_EQ(fireUntil(
                  road, stalk, [] { return boss().hitPoints == 1; }, 300),
              50);
    ASSERT_EQ(boss().state, VorlakState::Dive);
}

void watchDomeFall(Road& road) {
    const Stance keepClear = [](Road& r) { r.aim({0.0f, 0.9f, 2.9f}, {0.0f, 0.5f, 0.0f}); };
    ASSERT_TRUE(holdStance(
        road, keepClear, [] { return objectRunning(vorlakExplodingDomeCode); }, 3000));
    EXPECT_FALSE(objectRunning(cageGhostCode));
    EXPECT_FALSE(objectRunning(cageCode));
    road.wait(120);
    road.look("whirl");
    road.wait(60);
    // These waits are exact to the frame: the dome must still be there after 180 waited frames and
    // gone after 181, with four rings of 16 pieces to be found. A wait added above shifts both
    // checks.
    EXPECT_TRUE(objectNamed("arenadome"));
    road.wait(1);
    EXPECT_FALSE(objectNamed("arenadome"));
    for (const char* ring : {"dome01", "dome02", "dome03", "dome04"}) EXPECT_EQ(objectsNamed(ring).size(), 16u);

    road.wait(1);
    EXPECT_EQ(boss().hitPoints, 1000);
    EXPECT_EQ(dorrelPuzzles.finalBattlePhase, 1);
    EXPECT_EQ(viewDist, 19.0f);
    road.wait(22);
    road.look("dome_bursts");
    ASSERT_TRUE(road.readOn());
    EXPECT_EQ(questNum, 2) << "Charlie has had his say";
    ASSERT_TRUE(holdStance(
        road, faceGiant, [] { return boss().state != VorlakState::Grow; }, 1200));
    EXPECT_FALSE(objectRunning(vorlakExplodeRoofCode));
    road.look("giant");
}

void catchGhost(Road& road) {
    const int hitPoints = boss().hitPoints;
    for (int tries = 0; tries < 10 && boss().ghostCharge == 0 && !objectRunning(freeGhostCode); ++tries) {
        pressFire(road, faceGiant, 90);
        holdStance(
            road, faceGiant, [] { return boss().ghostCharge != 0; }, 100);
    }
    ASSERT_TRUE(holdStance(
        road, faceGiant, [] { return objectRunning(freeGhostCode); }, 1100));
    EXPECT_EQ(boss().hitPoints, hitPoints);

    const Stance chase = [](Road& r) {
        const Instance* ghost = objectRunning(freeGhostCode);
        if (ghost && RwV3dLength(horizontal(ghost->pos)) > 5.5f) r.aim(ghost->pos + kAxisY * 0.5f, vorlak->pos);
    };
    ASSERT_TRUE(holdStance(
        road, chase, [] { return dorrelStats.blueTimer > 0; }, 2000));
    EXPECT_EQ(dorrelStats.blueTimer, 600);
}

void beatGiant(Road& road) {
    const auto won = [] { return dorrelPuzzles.finalBattlePhase == 2; };
    int bursts = 0;
    for (int ghosts = 0; ghosts < 6 && !won(); ++ghosts) {
        ASSERT_TRUE(road.selectShot(kSelectNormal));
        ASSERT_NO_FATAL_FAILURE(catchGhost(road));
        bursts += fireUntil(road, faceGiant, won, 26);
        const int hitPoints = boss().hitPoints;
        // Blasts still in flight can take hit points after fireUntil has returned, so they get
        // time to land before the rest is counted.
        holdStance(
            road, faceGiant, [&] { return won() || !objectRunning(spiritBlastCode); }, 300);
        // Rounds up to bursts of 30: a loss of 90 gives 119 / 30 = 3, and a last loss of 10 still
        // counts as 1. With 1000 hit points to start from, 33 bursts take 990 and the 34th the
        // rest.
        bursts += (hitPoints - boss().hitPoints + 29) / 30;
        // The effect must run out before the next ghost, since catchGhost takes any blueTimer
        // above zero as its catch and expects exactly 600.
        holdStance(
            road, faceGiant, [&] { return won() || dorrelStats.blueTimer == 0; }, 600);
    }
    ASSERT_TRUE(won());
    EXPECT_EQ(bursts, 34);
    EXPECT_EQ(g_tomAnim.labelTime, kWinScene);
}

void goHome(Road& road) {
    road.wait(200);
    road.look("fall");
    EXPECT_FALSE(isQuestDone(kQuestVorlak));
    ASSERT_TRUE(road.waitUntil([] { return !vorlak; }, 1500));
    EXPECT_TRUE(isQuestDone(kQuestVorlak));
    road.wait(240);
    EXPECT_GE(g_tomAnim.labelTime, kEdgeScene);
    road.look("at_edge");

    ASSERT_TRUE(road.readUntil([] { return newlevel == kHouseLevel; }));
    EXPECT_NEAR(g_levelChanged, 420, 1);
    road.wait(120);
    road.look("homeward");
    ASSERT_TRUE(road.arriveIn(kHouseLevel));
}

}  // namespace

void playFinalBattle(Road& road) {
    for (const auto step : {hearVorlakOut, beatFlier, watchDomeFall, beatGiant, goHome}) {
        // An ASSERT returns only from the function it stands in; this wrapper makes a failed step
        // end the whole run.
        ASSERT_NO_FATAL_FAILURE(step(road));
    }
}
