/*
 * Fires the bosses' shots on a small stage and checks whom they hit and what they leave behind.
 * SetUp places the hero and the shooter and only then notes numinst, so a later return to that
 * number means that a shot has freed what it made. The tests fire, run a counted number of frames,
 * and then read hero->hitLink for a hit or look a shot up by its code to see whether it still
 * runs.
 */
#include "fx/shots/energy_ball.h"
#include "fx/shots/laser_beam.h"
#include "fx/shots/light_beam.h"
#include "fx/shots/plane_gun.h"
#include "fx/shots/spirit_blast.h"
#include "hero/hero.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/particles.h"
#include "support/object_stage.h"

namespace {

class BossShots : public ObjectStage {
protected:
    void SetUp() override {
        open();
        hero = placeHero({0.0f, 1.0f, 2.0f});
        shooter = place({0.0f, 2.0f, 2.0f});
        posRotObject(shooter);
        instancesAtStart = numinst;
    }

    static Instance* running(InstanceCode code) { return instanceAt(getFirstInstanceWithCode(code)); }

    Instance* hero = nullptr;
    Instance* shooter = nullptr;
    int instancesAtStart = 0;
};

TEST_F(BossShots, ATracerPassesAScaringHeroAndLeavesNothingBehind) {
    // The scaring pass has to go first: nothing here clears hitLink, and the second pass expects
    // it to be set.
    for (const bool scaring : {true, false}) {
        hero->flags = scaring ? kHeroFlagScaring : 0;
        firePlaneGun(hero->pos + kAxisY * 0.4f, -kAxisY, 0.2f, 0.02f);
        runFrames(200);
        EXPECT_EQ(hero->hitLink != nullptr, !scaring);
        EXPECT_EQ(numinst, instancesAtStart);
    }
}

TEST_F(BossShots, ALaserBurnsOnlyOnItsWayToTheWorld) {
    hero->pos.y = 3.0f;
    fireLaserBeam(shooter, nullptr, 2, {}, kLaserAlongUp);
    runFrames(4);
    EXPECT_FALSE(hero->hitLink);

    hero->pos.y = 1.0f;
    fireLaserBeam(shooter, nullptr, 2, {}, -kLaserAlongUp);
    runFrames();
    ASSERT_TRUE(hero->hitLink);
    EXPECT_TRUE(isNear(hero->hitLink->particles[1].pos, hero->pos));
}

TEST_F(BossShots, ALaserEndsWithItsShootersClipOrWithItsShooter) {
    fireLaserBeam(shooter, nullptr, 600, {}, -kLaserAlongUp);
    runFrames(100);
    EXPECT_TRUE(running(laserBeamCode));
    ++shooter->clip;
    runFrames();
    EXPECT_EQ(numinst, instancesAtStart);

    fireLaserBeam(shooter, nullptr, 600, {}, -kLaserAlongUp);
    del_inst(shooter);
    runFrames(2);
    // One less than at the start, because the shooter itself is gone as well.
    EXPECT_EQ(numinst, instancesAtStart - 1);
}

TEST_F(BossShots, AnEnergyBallChargesAndThenHomes) {
    fireEnergyBall(shooter, nullptr, hero, 10, 78, 240, 0.3f);
    runFrames(78);
    EXPECT_TRUE(isNear(running(energyBallCode)->pos, shooter->pos));
    runFrames(60);
    EXPECT_TRUE(hero->hitLink);
    EXPECT_FALSE(running(energyBallCode));
}

TEST_F(BossShots, ASpiritBlastCancelsAnEnergyBall) {
    fireEnergyBall(shooter, nullptr, hero, 10, 78, 240, 0.3f);
    Instance* ball = running(energyBallCode);
    place(shooter->pos + kAxisX * 0.2f, spiritBlastCode);
    // Steps the ball by hand, so its own code has to notice the blast before a whole frame has
    // run.
    energyBallCode(ball);
    EXPECT_FALSE(isAlive(ball));
    EXPECT_FALSE(hero->hitLink);
}

TEST_F(BossShots, LightPillarsRiseFromTheGroundAndGoOut) {
    fireLightBeam(hero->pos, 0.35f);
    const Instance* beam = running(lightBeamCode);
    ASSERT_EQ(beam->numParticles, 24);
    EXPECT_TRUE(isNear(beam->particles[0].pos, {0.0f, 0.1f, 2.35f}));
    EXPECT_TRUE(isNear(beam->particles[1].pos, {0.0f, 100.1f, 2.35f}));
    // These add up to 65 frames with the pillars still there; the single frame after them is the
    // one in which they go.
    runFrames(1 + 32 + 16 + 16);
    EXPECT_TRUE(running(lightBeamCode));
    runFrames();
    EXPECT_FALSE(running(lightBeamCode));
}

}  // namespace
