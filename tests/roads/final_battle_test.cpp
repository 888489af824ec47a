/*
 * Drives the closing level and its boss through Road. A test in the fixture starts the fight,
 * writes a state or position straight into the boss's record, lets frames run and checks what
 * became of the hero, the boss or the arena. startFight has to come first, because the other
 * helpers use the global vorlak, and raiseGiant builds on the first phase that startFight leaves
 * running. Damage is read off dorrelStats, so firstHitAt refills the hero before it measures, and
 * calmDown clears the air between two attacks.
 */
#include "roads/legs/final_battle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enemies/vorlak/actions.h"
#include "enemies/vorlak/arena/cage.h"
#include "enemies/vorlak/arena/dome.h"
#include "enemies/vorlak/arena/ghosts.h"
#include "enemies/vorlak/arena/pit.h"
#include "enemies/vorlak/arena/wreckage.h"
#include "enemies/vorlak/homing_blast.h"
#include "enemies/vorlak/movement.h"
#include "enemies/wraith.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "frontend/settings.h"
#include "fx/trails/point_trail.h"
#include "hero/hero.h"
#include "script/generic/queries.h"
#include "script/object_catalogue.h"

namespace {

constexpr RwV3d kInHall{0.3f, 1.0f, 1.8f};
constexpr RwV3d kInCrater{0.0f, 2.5f, 5.2f};

class FinalBattle : public testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the title
    // reached.
    void SetUp() override { ASSERT_TRUE(road.title()); }

    void startFight() {
        ASSERT_TRUE(road.enterLevel(kFinalBattleLevel));
        ASSERT_TRUE(road.readUntil([] { return vorlak && heroIsFree(); }));
    }

    // Taking the dome away is what ends the first phase; the giant then has 200 frames to appear.
    // Cutting stateTimer to 1 and running two frames gets his opening state over with, so that a
    // test can put him in a state of its own.
    void raiseGiant() {
        removeVorlakDome(vorlak);
        ASSERT_TRUE(road.waitUntil([] { return boss().phase == kPhaseGiant; }, 200));
        ASSERT_TRUE(road.readOn());
        boss().stateTimer = 1;
        road.wait(2);
    }

    static Vorlak& boss() { return record<Vorlak>(vorlak); }

    // Forces a state from outside. stepCount goes back to 0 as well, or the new state would carry
    // on from the steps counted by the one it cuts short.
    static void enter(VorlakState state, int frames) {
        boss().state = state;
        boss().stateTimer = frames;
        boss().stepCount = 0;
    }

    // What the first hit takes from a hero who hovers there; 0 when none comes.
    int firstHitAt(const RwV3d& place, int maxFrames) {
        // The result is MAX_HEALTH minus what is left, so it holds only if he starts full. The
        // poison timer and the pending damage are reset too, so that nothing from an earlier hit
        // is read as part of this one.
        Road::topUp();
        dorrelStats.greenTimer = 0;
        dorrelStats.pendingDamage = kDefaultDamage;
        // The condition also does the work: as long as he is unhurt it puts him back on the spot,
        // and it ends the wait early if that fails. Once he is hurt the left side is true and he
        // is no longer moved.
        road.waitUntil([&] { return dorrelStats.health < MAX_HEALTH || !road.place(place); }, maxFrames);
        return MAX_HEALTH - dorrelStats.health;
    }

    // Lets whatever is in the air come down, with the boss doing nothing.
    void calmDown(VorlakState idle, const RwV3d& refuge) {
        // Only the last operand of the comma chain decides when to stop; the others renew the idle
        // state, the alpha and the hero's health at each check. The timer of 1000 is longer than
        // the 520 frames waited, so the idle state cannot run out.
        road.waitUntil([&] { return enter(idle, 1000), vorlak->alpha = 1, Road::topUp(), !road.place(refuge); }, 520);
    }

    Road road;
};

TEST(Roads, VorlakIsBeatenTwiceAndNimsyTakesDorrelHome) {
    Road road;
    ASSERT_TRUE(road.title());
    ASSERT_TRUE(road.enterLevel(kFinalBattleLevel));
    playFinalBattle(road);
}

// The arena's passes reach what is already going as well; the deletion pass takes it all the same.
TEST_F(FinalBattle, TheDomeFallsAlsoOnWhatIsGoing) {
    startFight();
    Instance* chain = objectNamed("chain");
    Instance* stump = objectNamed("columnStump0");
    ASSERT_TRUE(chain && stump);
    for (Instance* going : {chain, stump, objectRunning(vorlakPitCode)}) del_inst(going);  // no pit: all at once
    removeVorlakDome(vorlak);
    // The changed code shows that the dome's pass reached an instance already handed to del_inst.
    // Both can still be read because no frame has run since.
    EXPECT_EQ(chain->code, vorlakFallExplodeCode);
    EXPECT_EQ(stump->code, vorlakDomeExplodeCode);
    // Runs the deletion pass over the instances that were claimed twice; getting through these
    // frames is part of the test.
    road.wait(3);
}

TEST_F(FinalBattle, EachAttackOfTheFlierHurts) {
    startFight();
    using enum VorlakState;
    for (const VorlakState state : {TwinBlasts, Blasts, Look, Plasma, LightBall}) {
        SCOPED_TRACE(static_cast<int>(state));
        calmDown(FadeIn, {0.0f, 3.5f, 0.0f});
        vorlak->pos = {0.0f, 1.0f, -2.0f};
        // The state lasts 1300 frames and the hit is awaited for 1290, so the boss cannot move on
        // to another attack whose hit would be counted for this one.
        enter(state, 1300);
        EXPECT_GT(firstHitAt(kInHall, 1290), 0);
        EXPECT_EQ(dorrelStats.greenTimer > 0, state == Look) << "only his touch poisons";
    }
}

TEST_F(FinalBattle, EachAttackOfTheGiantHurts) {
    startFight();
    raiseGiant();
    // frames is how long the state is given, and damage is the exact cost of its first hit, not a
    // lower bound as for the flier.
    const struct {
        VorlakState state;
        int frames;
        int damage;
    } attacks[] = {
        {VorlakState::Lightning, 300, 20},
        {VorlakState::GiantPlasma, 300, 5},
        {VorlakState::LightBalls, 300, 5},
        {VorlakState::HomingBlasts, 600, 5},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(static_cast<int>(attack.state));
        calmDown(VorlakState::Choose, kInCrater);
        enter(attack.state, attack.frames);
        // The extra 290 frames are for what is launched late in the state and still has to reach
        // him: Lightning, with 300 frames, is watched for 590.
        EXPECT_EQ(firstHitAt(kInCrater, attack.frames + 290), attack.damage);
    }
}

TEST_F(FinalBattle, TheDiveEndsInThePitFromAnywhere) {
    startFight();
    for (int dive = 0; dive < 12; ++dive) {
        randRoomTarget();
        vorlak->pos = vtarg;
        // Odd dives steer at 0.02 and even ones at 0.08, so six random starting points are tried
        // with each rate.
        record<Flier>(vorlak).steerRate = dive % 2 ? 0.02f : 0.08f;
        enter(VorlakState::Dive, 0);
        EXPECT_TRUE(road.waitUntil(
            [&] {
                // The result of place is dropped on purpose: it only keeps the hero at height 3.6,
                // while the depth of the boss decides the wait.
                return road.place({0.0f, 3.6f, 0.0f}), vorlak->pos.y < -1.95f;
            },
            1500))
            << dive;
    }
}

TEST_F(FinalBattle, TheGiantRisesEvenWithoutAPit) {
    startFight();
    del_inst(objectRunning(vorlakPitCode));
    // A height of -2.1 is already below the -1.95 that counts as the pit's depth in the dive test,
    // so the dive is over at once and two frames are enough to see him grow.
    vorlak->pos = {0.0f, -2.1f, 0.0f};
    enter(VorlakState::Dive, 0);
    road.wait(2);
    EXPECT_EQ(boss().state, VorlakState::Grow);
    EXPECT_FALSE(objectNamed("arenadome"));
}

TEST_F(FinalBattle, ARetryOnHardHasTrailsAndTwiceTheHitPoints) {
    startFight();
    raiseGiant();
    EXPECT_FALSE(objectRunning(frameTrailCode));
    // Has to be set before the level is entered again, because the trails and hit points are
    // checked on the boss of the new fight.
    HARD_DIFFICULTY = true;
    startFight();
    road.wait(5);
    EXPECT_EQ(objectsRunning(frameTrailCode).size(), 2u);
    EXPECT_EQ(boss().hitPoints, 300);
    raiseGiant();
    EXPECT_EQ(boss().hitPoints, 2000);
}

TEST_F(FinalBattle, ThePitAndItsBladesKill) {
    for (const RwV3d place : {RwV3d{0.0f, -0.9f, 0.0f}, RwV3d{0.7f, -0.18f, 0.0f}}) {
        // The first place kills the hero, so the second needs a fresh fight.
        startFight();
        // The control case: at -0.3 on the axis he lasts 100 frames unhurt, so the deaths below
        // come from the greater depth of one place and the sideways offset of the other, not from
        // being below the rim.
        EXPECT_EQ(firstHitAt({0.0f, -0.3f, 0.0f}, 100), 0) << "between the blades' tips";
        EXPECT_GE(firstHitAt(place, 100), MAX_HEALTH);
        EXPECT_LT(RwV3dLength(heroRecord().impulse), 0.1f);
    }
}

TEST_F(FinalBattle, AShotSwingsACageAway) {
    startFight();
    Instance* anchor = objectRunning(swingCageCode);
    Instance* cage = instanceAt(getNearestInstance(anchor, cageCode));
    anchor->vel = {};
    // Hung straight below a halted anchor, the cage has no sideways offset of its own, so what is
    // measured afterwards comes from the shot. The shot starts 0.7 behind it in z and flies
    // towards +z, which is the way the cage must swing.
    cage->pos = anchor->pos - kAxisY * 1.2f;
    road.shoot(cage->pos - kAxisZ * 0.7f, cage->pos);
    road.wait(20);
    EXPECT_GT(cage->pos.z, anchor->pos.z + 0.1f);
    // The cage must move on an arc: however far it swings, it stays at the 1.2 it was hung at.
    EXPECT_NEAR(RwV3dDistance(cage->pos, anchor->pos), 1.2f, 1e-4f);
}

TEST_F(FinalBattle, TheGiantGivesUpAGhostForEachTenOfCharge) {
    startFight();
    raiseGiant();
    boss().ghostCharge = 35;
    enter(VorlakState::Release, 1);
    road.wait(1);
    EXPECT_EQ(objectsRunning(freeGhostCode).size(), 3u);
    // Ghosts cost ten each and the remainder is kept: 35 gives three ghosts, and 35 - 30 leaves 5.
    EXPECT_EQ(boss().ghostCharge, 5);

    for (Instance* ghost : objectsRunning(freeGhostCode)) del_inst(ghost);
    // The trails are objects of their own, so they need frames in which to go after their ghosts.
    road.wait(2);
    EXPECT_FALSE(objectRunning(pointTrailCode));
}

TEST_F(FinalBattle, TheHeroIsKeptOutOfTheGiantAndAboveTheFloor) {
    startFight();
    raiseGiant();
    for (const float height : {0.1f, 0.8f, 3.0f}) {
        // The condition refills his health and then yields false, so the flight is never cut short
        // by death or success and lasts the full 400 frames. The three points lie outside the
        // limit checked below: the one at height 0.8 is about 5.25 from (0, 1.5, 0).
        road.flyAt(
            {0.0f, height, 5.2f}, {}, [] { return Road::topUp(), false; }, 400);
        EXPECT_GT(RwV3dDistance(dorrelInst->pos, {0.0f, 1.5f, 0.0f}), 4.89f) << height;
        EXPECT_GT(dorrelInst->pos.y, 0.0f) << height;
    }
}

TEST_F(FinalBattle, AHomingBlastReachesAHeroWhomNoArcCould) {
    startFight();
    // Without its code the boss stays where it is put and attacks no more, so the blast fired here
    // is the only one to be measured.
    vorlak->code = nullptr;
    for (const RwV3d offset : {RwV3d{0.0f, 2.0f, 0.0f}, RwV3d{0.5f, 2.0f, 0.0f}}) {
        vorlak->pos = {2.0f, 0.7f, 0.0f};
        road.place(vorlak->pos + offset);
        fireBigVorlakHomingBlast(vorlak, nullptr);
        EXPECT_EQ(firstHitAt(vorlak->pos + offset, 200), kDefaultDamage);
        road.wait(70);
    }
}

// Just under the steepest arc the flight takes less than a frame, and the blast is thrown as fast as that needs: it
// reaches the hero at once, where a straight throw would take many frames.
TEST_F(FinalBattle, AHomingBlastLobbedJustUnderItsSteepestArcArrivesAtOnce) {
    startFight();
    vorlak->code = nullptr;
    vorlak->pos = {2.0f, 0.7f, 0.0f};
    // A blast's starting point depends on the random table. This remembers the place in it, so
    // that a trial blast can show the start and the real one can repeat it.
    float* const jitter = randIndex;
    fireBigVorlakHomingBlast(vorlak, nullptr);
    Instance* first = objectRunning(bigVorlakHomingBlastCode);
    ASSERT_TRUE(first);
    const RwV3d start = first->pos;
    del_inst(first);

    // 0.4 away and 0.0000853 under the line of the steepest arc, which is 0.8 frames of flight.
    constexpr float kReach = 0.4f;
    const float rise = 0.707f * kReach - 0.0000853f;
    // The sideways part is chosen so that the whole offset is exactly kReach long: with a rise of
    // about 0.2827 it comes to about 0.2830, and the two together give 0.4.
    const RwV3d target = start + RwV3d{std::sqrt(square(kReach) - square(rise)), rise, 0.0f};
    road.place(target);
    randIndex = jitter;  // so that it starts there again
    fireBigVorlakHomingBlast(vorlak, nullptr);
    EXPECT_EQ(firstHitAt(target, 3), kDefaultDamage);
}

TEST_F(FinalBattle, AWraithAnswersAShotAndDiesOfThree) {
    startFight();
    // With the boss gone, any damage taken below is the wraith's.
    del_inst(vorlak);
    const int slot = scriptExe_makeInstanceFromName("wraith");
    inst[slot].pos = {0.0f, 1.5f, 0.0f};
    g_objTOC_setInstDefaults(slot);
    const InstanceRef wraith = &inst[slot];
    const auto& state = record<Wraith>(wraith);

    ASSERT_TRUE(road.shootUntil(wraith, kAxisZ * 0.5f, [&] { return state.hitPoints < 6; }));
    EXPECT_EQ(state.hitPoints, 4);
    EXPECT_EQ(state.state, WraithState::Attack);
    EXPECT_GT(firstHitAt(kInHall, 280), 0);
    ASSERT_TRUE(road.shootUntil(wraith, kAxisZ * 0.5f, [&] { return state.hitPoints < 4; }));
    EXPECT_TRUE(wraith);
    // By now the test must ask the reference and not the record, since the record goes with the
    // instance. The shots before took the hit points to 4 and then below 4.
    EXPECT_TRUE(road.shootUntil(wraith, kAxisZ * 0.5f, [&] { return !wraith; }));
}

TEST(Roads, TheShipShedsItsWraithsOnceUnderWay) {
    Road road;
    ASSERT_TRUE(road.title());
    ASSERT_TRUE(road.enterLevel(kShipLevel));
    const InstanceRef wraith = objectRunning(wraithCode);
    ASSERT_TRUE(wraith);
    road.place(wraith->pos + kAxisZ * 2.0f);
    // Ten frames with the hero 2.0 away show that the wraith does not leave by itself; after that
    // the change of shipStage is the only thing that can remove it.
    road.wait(10);
    EXPECT_TRUE(wraith);
    dorrelPuzzles.shipStage = 1;
    road.wait(1);
    EXPECT_FALSE(wraith);
}

}  // namespace
