// How the shots fly, and whom they hit.
#include "fx/ambient/electric_chain.h"
#include "fx/ambient/lightning.h"
#include "fx/effect_stage.h"
#include "fx/objects/villain_door.h"
#include "fx/shots/arrow.h"
#include "fx/shots/bolt_breath.h"
#include "fx/shots/enemy_bullet.h"
#include "fx/shots/fireball.h"
#include "fx/shots/flame_stream.h"
#include "fx/shots/plasma_pulse.h"
#include "fx/shots/spirit_blast.h"
#include "fx/shots/zap.h"
#include "script/generic/weapon_hits.h"

namespace {

class Shots : public EffectStage {
protected:
    Instance* fire(std::uint32_t shotWord) {
        create_spirit_blast_inst(shooter, nullptr, shotWord);
        return findByCode(spiritBlastCode);
    }

    // The angle is counted from straight ahead, +z, towards +x: 0 is on the line of fire and 180
    // behind the shooter.
    static Instance* homingTarget(float degrees, float distance) {
        Instance* target =
            makeMarker(RwV3d{std::sin(toRadians(degrees)), 0.0f, std::cos(toRadians(degrees))} * distance);
        target->flags |= kFlagHomingTarget;
        return target;
    }

    static Instance* bullet(int fuse, float speed = 0.05f) {
        RwV3d start;
        return instanceAt(createBlurBullet(kSpriteGreyBall, kOpaqueWhite, start, kAxisZ, 4, fuse, 0, speed, 0.1f, 3));
    }

    // Whether anything hits a hero who stands there, within so many frames.
    bool hitsHeroAt(const RwV3d& pos, int frames) {
        hero->pos = pos;
        hero->hitLink = nullptr;
        runObjects(frames);
        return hero->hitLink != nullptr;
    }

    Instance* shooter = makeMarker();  // faces +z
};

TEST_F(Shots, TheTargetNearestTheLineOfFireWinsIfItIsInClearView) {
    // Each of these fails for a reason of its own: 21 degrees is outside the cone of 20, 4.01
    // beyond the range of 4, and a target at distance 0 has no direction. The last is in range of
    // the second search, which looks backwards, but a wall stands between.
    homingTarget(21.0f, 1.0f);
    homingTarget(0.0f, 4.01f);
    homingTarget(0.0f, 0.0f);
    homingTarget(180.0f, 5.5f);
    EXPECT_FALSE(getTarget(shooter, kAxisZ, 20.0f, 4.0f));
    EXPECT_FALSE(getTarget(shooter, -kAxisZ, 20.0f, 10.0f)) << "behind the wall";

    // The target 2 degrees off at distance 3 beats the one 15 degrees off at distance 1: the angle
    // decides, not the distance.
    Instance* ahead = homingTarget(2.0f, 3.0f);
    Instance* aside = homingTarget(15.0f, 1.0f);
    EXPECT_EQ(getTarget(shooter, kAxisZ, 20.0f, 4.0f), ahead);
    // Deletion only marks an instance; the slot is freed when the objects next run. Until then a
    // search can still return it.
    del_inst(ahead);
    EXPECT_EQ(getTarget(shooter, kAxisZ, 20.0f, 4.0f), ahead) << "until it is freed";
    runObjects();
    EXPECT_EQ(getTarget(shooter, kAxisZ, 20.0f, 4.0f), aside);
}

TEST_F(Shots, AHomingBlastLeavesStraightBendsAndOutlivesItsTarget) {
    // No target exists yet, so the homing bit is dropped at launch and a plain fire shot is left.
    EXPECT_EQ(record<SpiritBlast>(fire(kShotFire | kShotHomingBit)).shotType, kShotFire);

    Instance* target = homingTarget(10.0f, 3.0f);
    const auto& blast = record<SpiritBlast>(fire(kShotNormal | kShotHomingBit));
    runObjects();
    EXPECT_TRUE(isNear(blast.velocity, kAxisZ * 0.05f));
    runObjects(10);
    // The blast turns towards +x, where the target stands, but its speed stays 0.05: homing
    // changes the direction, not the length of the velocity.
    EXPECT_GT(blast.velocity.x, 0.004f);
    EXPECT_NEAR(RwV3dLength(blast.velocity), 0.05f, 1e-5f);
    del_inst(target);
    runObjects();
    EXPECT_EQ(blast.shotType, kShotNormal);
}

TEST_F(Shots, ABouncingBlastBurstsAtItsThirdWall) {
    // The walls are 1 apart and the blast covers 0.05 a frame, so it meets the first after about
    // 10 frames and another every 20 after that. The checks at 15, 35 and 55 frames each fall
    // about midway between two walls.
    makeWorld({wallAtZ(-0.5f), {kAxisZ * 0.5f, kAxisY, kAxisX}});
    const auto& blast = record<SpiritBlast>(fire(kShotNormal | kShotBounceBit));
    runObjects(15);
    EXPECT_TRUE(isNear(blast.velocity, kAxisZ * -0.05f));
    runObjects(20);
    EXPECT_EQ(blast.bouncesLeft, 0);
    EXPECT_EQ(blast.burstState, BurstState::Flying);
    runObjects(20);
    EXPECT_EQ(blast.burstState, BurstState::Bursting);
}

TEST_F(Shots, AChargedBlastHurtsOnlyInTheFrameOfItsFlash) {
    Instance* blast = fire(kShotCharged);
    Instance* victim = makeMarker();
    runObjects(3);
    // The damage is asked for before each step, so the three values belong to three successive
    // frames. The blast's own position is passed in, which rules out a miss by distance.
    for (const int damage : {0, kDamageChargedShot, 0}) {
        EXPECT_EQ(hitByDorrelWeapons(blast->pos, victim, 0.2f), damage);
        runObjects();
    }
}

TEST_F(Shots, ATwentyFirstBlastIsRefused) {
    for (int i = 0; i < 21; ++i) fire(kShotNormal);
    EXPECT_EQ(countRunning(spiritBlastCode), 20);
    runObjects(110);
    // The list's top is the index of its highest free slot, so 19 means that all 20 have been
    // handed back.
    EXPECT_EQ(plyrBullet.top, 19);
}

TEST_F(Shots, ABulletTellsWhatItWasAimedAtUnlessThatHasGone) {
    Instance* wall = makeModel(kAxisZ * 1.01f, {{}, kAxisY, kAxisX});
    Instance* shot = bullet(kNoFuse);
    EXPECT_EQ(framesUntilGone(shot), 19);
    EXPECT_EQ(wall->hitLink, shot);

    shot = bullet(kNoFuse);
    del_inst(wall);
    runObjects(2);
    // One of these markers may sit in the slot the wall had when the bullet was aimed. A bullet
    // that trusted the slot alone would report its hit to a stranger.
    const std::array heirs{makeMarker(), makeMarker(), makeMarker()};
    framesUntilGone(shot);
    for (const Instance* heir : heirs) EXPECT_FALSE(heir->hitLink);
}

TEST_F(Shots, AShellSplitsTwiceAndItsFragmentsExplodeNearTheHero) {
    // At 0.01 a frame the shell is only 0.25 from its start when the fuse of 25 runs out. Counted
    // from launch, there is one bullet at frame 24, two at 25, three at 34, four at 43 and none at
    // 173.
    bullet(25, 0.01f);
    for (const auto& [frames, bullets] : {std::pair{24, 1}, {1, 2}, {9, 3}, {9, 4}, {130, 0}}) {
        runObjects(frames);
        EXPECT_EQ(countRunning(blurBulletCode), bullets);
    }
    // The hero stands 0.3 beside the line of flight. A bullet without a fuse passes him there, and
    // one with the proximity fuse goes off, so it is the fuse that makes the hit.
    bullet(kNoFuse);
    EXPECT_FALSE(hitsHeroAt({0.3f, 0.0f, 1.0f}, 130));
    bullet(kProximityFuse);
    EXPECT_TRUE(hitsHeroAt({0.3f, 0.0f, 1.0f}, 130));
}

TEST_F(Shots, AFireballHurtsOnceAndFadesForAsLongAsItFlew) {
    hero->pos = kAxisZ;
    Instance* ball = instanceAt(createFireball({}, hero, 10, 0.06f, 0.05f));
    // The hit comes in frame 17. The ball then fades for 17 frames as well: the 10 run here
    // without a second hit and the 7 counted at the end.
    EXPECT_FALSE(hitsHeroAt(kAxisZ, 16));
    EXPECT_TRUE(hitsHeroAt(kAxisZ, 1));
    EXPECT_FALSE(hitsHeroAt(kAxisZ, 10));
    EXPECT_EQ(framesUntilGone(ball), 7);
}

TEST_F(Shots, AZapAndAFlameReachOnlySoFar) {
    create_zap_inst(shooter, hero, nullptr);
    EXPECT_FALSE(hitsHeroAt(kAxisZ, 20));
    EXPECT_TRUE(hitsHeroAt(kAxisZ * 0.7f, 21));

    // The flamer gets the address of this switch and looks at it while it runs, so the variable
    // has to outlive the frames played below. Turned on, the flame still does not reach behind the
    // shooter.
    std::uint32_t on = 0;
    create_flamer(shooter, nullptr, 40, &on, 1, kSpriteFireball, 0.05f, 0.6f, 1.04f);
    EXPECT_FALSE(hitsHeroAt(kAxisZ, 60));
    on = 1;
    EXPECT_FALSE(hitsHeroAt(-kAxisZ, 60));
    EXPECT_TRUE(hitsHeroAt(kAxisZ, 10));
}

TEST_F(Shots, BoltBreathHurtsAlongItsLineAlsoBehindTheMouth) {
    shooter->flags |= kFlagTrigger;
    createBoltBreath(shooter, nullptr, 15, 100, 2.0f);
    // The misses come first and bracket the line: 2.1 is past its length of 2, and 0.11 aside is
    // too wide where 0.09 still hits. So the 3 points pending at the end belong to the single hit.
    EXPECT_FALSE(hitsHeroAt(kAxisZ * 2.1f, 1));
    EXPECT_FALSE(hitsHeroAt({0.11f, 0.0f, 1.0f}, 1));
    EXPECT_TRUE(hitsHeroAt({0.09f, 0.0f, -1.0f}, 1));
    EXPECT_EQ(dorrelStats.pendingDamage, 3);
}

TEST_F(Shots, AnArrowIsMadeTrueOnlyWithinTenDegrees) {
    // At distance 2, an offset of 0.3 is about 8.5 degrees off the arrow's path and 0.4 about
    // 11.3, one on each side of the limit.
    for (const auto& [aside, hits] : {std::pair{0.3f, true}, {0.4f, false}}) {
        Instance* arrow = instanceAt(createArrow(shooter, nullptr, nullptr));
        // The arrow is sent off by hand, straight along +z, so that the bow's own timing plays no
        // part.
        arrow->vel = kAxisZ;
        record<Arrow>(arrow).arrowState = ArrowState::Released;
        EXPECT_EQ(hitsHeroAt({aside, 0.0f, 2.0f}, 120), hits);
        EXPECT_EQ(countRunning(arrowCode), 0);
    }
}

TEST_F(Shots, APulseOpensTheDoorThatItReaches) {
    Instance* hidden = makeMarker(kAxisZ * -6.0f);
    Instance* door = makeMarker(kAxisZ * 3.01f);
    // The target behind the wall is refused, so it never gets the door's code and only one pulse
    // is there to be found.
    for (Instance* target : {hidden, door}) {
        EXPECT_EQ(createPlasmaPulse(shooter, nullptr, target, nullptr, kOpaqueWhite, 30, vDoorLeft, 1, 0.05f, 0.05f),
                  target == door);
    }
    Instance* pulse = findByCode(plasmaPulseCode);
    EXPECT_EQ(pulse->numParticles, 30);
    EXPECT_EQ(framesUntilGone(pulse), 30 + 85);
    EXPECT_FALSE(hidden->code);
    EXPECT_EQ(door->code, vDoorLeft);
    EXPECT_EQ(framesUntilGone(door), 500) << "after one step in the frame of the hand-over";
}

TEST_F(Shots, APulseKeepsReachingATargetThatMoves) {
    Instance* target = makeMarker(kAxisZ * 3.0f);
    ASSERT_TRUE(createPlasmaPulse(shooter, nullptr, target, nullptr, kOpaqueWhite, 30, nullptr, 1, 0.05f, 0.05f));
    Instance* pulse = findByCode(plasmaPulseCode);
    // The target moves after the pulse was laid out. One frame later the last particle has to be
    // at the new place while the first is still with the shooter.
    target->pos = {1.0f, 0.0f, 3.0f};
    runObjects();
    EXPECT_TRUE(isNear(pulse->particles[0].pos, shooter->pos));
    EXPECT_TRUE(isNear(pulse->particles[pulse->numParticles - 1].pos, target->pos));
}

TEST_F(Shots, APulseTooShortForItsSpacingStillSpansFromEndToEnd) {
    // Two particles are the fewest that can mark both ends. They are checked before any frame has
    // run, so creation itself has to place them.
    Instance* target = makeMarker(shooter->pos + kAxisZ * 0.15f);
    EXPECT_TRUE(createPlasmaPulse(shooter, nullptr, target, nullptr, kOpaqueWhite, 30, nullptr, 1, 0.05f, 0.05f));
    const Instance* pulse = findByCode(plasmaPulseCode);
    ASSERT_EQ(pulse->numParticles, 2);
    EXPECT_TRUE(isNear(pulse->particles[0].pos, shooter->pos));
    EXPECT_TRUE(isNear(pulse->particles[1].pos, target->pos));
}

TEST_F(Shots, LightningStopsAtTheGroundAndLeavesTheLightAtHalf) {
    // A hundred steps of 0.2 would lead 20 down, but from -4 the ground at -5 is only 5 steps
    // away, and the bolt has to end there.
    gen_lightning(kAxisY * -4.0f, kAxisY * -0.2f, 100, 0, false, 0.05f, 1.0f, 0.0f, 0.0f, 255.0f);
    Instance* bolt = findByCode(lightningCode);
    runObjects(2);
    EXPECT_FLOAT_EQ(amb.red, 0.7f);
    runObjects(10);
    EXPECT_NEAR(bolt->particles[0].pos.y, -5.0f, 1e-4f);
    EXPECT_LT(framesUntilGone(bolt), 100);
    EXPECT_FLOAT_EQ(amb.red, 0.5f);
}

TEST_F(Shots, ABoltOfOneNodeIsSpentAtOnceAndNeverReachesTheHero) {
    hero->pos = kAxisZ * 0.02f;
    // The hero stands within reach of either bolt, so the number of nodes makes the difference:
    // one node forms no segment that could strike him.
    for (const int nodes : {1, 2}) {
        hero->hitLink = nullptr;
        gen_lightning({}, kAxisZ * 0.01f, nodes, 0, true, 0.05f, 1.0f, 0.0f, 0.0f, 255.0f);
        EXPECT_LT(framesUntilGone(findByCode(lightningCode)), 100);
        EXPECT_EQ(hero->hitLink != nullptr, nodes > 1) << nodes << " nodes";
    }
}

TEST_F(Shots, APlacedChainShocksUnlessTheHeroIsScaring) {
    shooter->scale = uniform(10.0f);
    instSetup_electricChain(shooter->index);
    dorrelStats.health = 50;
    // A height of 0.3 is just out of reach and 0.2 within it, so the second miss is due to the
    // scaring flag alone. The hit then costs one point in five frames and throws him back at three
    // times his speed.
    EXPECT_FALSE(hitsHeroAt({0.5f, 0.3f, 0.0f}, 1));
    hero->flags |= kHeroFlagScaring;
    EXPECT_FALSE(hitsHeroAt({0.5f, 0.2f, 0.0f}, 1));
    hero->flags = 0;
    heroRecord().localSpeed = kAxisZ;
    EXPECT_TRUE(hitsHeroAt({0.5f, 0.2f, 0.0f}, 5));
    EXPECT_EQ(dorrelStats.health, 49);
    EXPECT_TRUE(isNear(heroRecord().localSpeed, kAxisZ * -3.0f));
}

}  // namespace
