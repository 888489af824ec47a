/*
 * Runs the hero frame by frame with set input and checks how he flies, shoots, gets hurt, dies and
 * looks. Most tests put values into the pad, his record or the stats, let play run his code for a
 * number of frames, and read the same state back. Some call a single step directly, such as
 * dorrelCollide, updateTargeting or the aura and shadow code, so that nothing else changes in
 * between. The four suite names stand for one and the same TestHero. Frame counts are exact in
 * many places: the last frame before a change and the frame of the change are checked one after
 * the other.
 */
#include "hero/hero.h"

#include "frontend/dialogue.h"
#include "frontend/settings.h"
#include "fx/shots/flame_stream.h"
#include "fx/shots/spirit_blast.h"
#include "hero/aura.h"
#include "hero/bullet_list.h"
#include "hero/damage.h"
#include "hero/death.h"
#include "hero/flight.h"
#include "hero/ghost_wave.h"
#include "hero/homing_marker.h"
#include "hero/movement.h"
#include "hero/parking.h"
#include "hero/rain_cloud.h"
#include "hero/shadow.h"
#include "hero/weapons.h"
#include "script/generic/queries.h"
#include "script/particles.h"
#include "support/test_hero.h"
#include "world/animation.h"

using Flight = TestHero;
using Weapons = TestHero;
using HeroDamage = TestHero;
using HeroLooks = TestHero;

TEST_F(Flight, EachLayoutHasItsOwnThrottleBrakeAndBoost) {
    // A half-pressed trigger counts in proportion in the standard layout: 79 gives 3.95, which is
    // 0.05 a unit, and the full 255 stops at 5. With boost on L the same 79 gives the full 5. The
    // fourth row brakes under full throttle, so the brake wins.
    const struct {
        ControlConfig config;
        std::uint8_t trigger;
        std::uint32_t buttons;
        float firstFrameSpeed;
    } cases[] = {
        {kConfigStandard, 255, 0, 5.0f},      {kConfigStandard, 79, 0, 3.95f},  {kConfigLBoost, 79, 0, 5.0f},
        {kConfigStandard, 255, kPadY, -2.5f}, {kConfigLBoost, 0, kPadX, -2.5f}, {kConfigYBoost, 0, kPadX, -2.5f},
        {kConfigSpare, 0, kPadX, 8.0f},       {kConfigLBoost, 0, kPadL, 8.0f},  {kConfigYBoost, 0, kPadY, 8.0f},
    };
    for (const auto& [config, trigger, buttons, speed] : cases) {
        g_currentControlConfig = config;
        gActivePads[0]->triggerLeft = trigger;
        // The speed left by the row before would add to this one, and the table expects the change
        // from rest.
        heroRecord().localSpeed = {};
        play(1, buttons);
        EXPECT_FLOAT_EQ(heroRecord().localSpeed.z, speed) << "layout " << config << ", buttons " << buttons;
    }
}

TEST_F(Flight, ALevelsBoostLiftsTheCapUntilHeHasSlowed) {
    gActivePads[0]->triggerLeft = 255;
    stats.comet = 0;
    // The forced boost lasts two frames and works with an empty comet stock. The flag drops in the
    // third, yet he keeps more than 250, because the override outlasts the boost itself.
    dorrelForcedNitro = 2;
    g_overrideTopSpeed = true;
    heroRecord().localSpeed.z = 300.0f;
    play(2);
    EXPECT_TRUE(hero->flags & kHeroFlagComet);
    EXPECT_GE(stats.comet, 14);
    play(1);
    EXPECT_FALSE(hero->flags & kHeroFlagComet);
    EXPECT_GT(heroRecord().localSpeed.z, 250.0f);

    // Braking below the ordinary cap is what ends the override, so the next throttle is limited
    // again.
    play(60, kPadY);
    EXPECT_FALSE(g_overrideTopSpeed);
}

TEST_F(Flight, TheStickTurnsHimUnlessHeStrafesOrAFixedCameraWatches) {
    // With R held the stick moves him sideways and leaves his heading alone. Facing +z, his right
    // is -x, hence the negative position.
    joinpad.analog[kAxisLeftX] = 125;
    play(30, kPadR);
    EXPECT_TRUE(isNear(dorMat.at, kAxisZ));
    EXPECT_LT(hero->pos.x, -0.1f);
    EXPECT_EQ(hero->clip, kHeroClipStrafeRight);

    // The stick is still pushed but R is released. He neither turns nor strafes under the watching
    // camera, and turns again once the camera follows.
    camMode[0] = kCameraWatch;
    play(200);
    EXPECT_TRUE(isNear(dorMat.at, kAxisZ));
    EXPECT_EQ(hero->clip, kHeroClipHover);

    camMode[0] = kCameraFollow;
    play(30);
    EXPECT_LT(dorMat.at.x, -0.3f);
}

TEST_F(Flight, HeNeverLoopsOver) {
    for (const int pitch : {125, -125}) {
        joinpad.analog = {0, 0, 60, pitch};
        // Checked in each frame, since he could turn over and be upright again by the end. A
        // determinant near 1 shows that hundreds of small turns have not stretched or flattened
        // his matrix.
        for (int frame = 0; frame < 400; ++frame) {
            play(1);
            ASSERT_GT(dorMat.up.y, 0.0f);
            ASSERT_NEAR(determinant(dorMat), 1.0f, 1e-3f);
        }
        // Multiplying by the pitch folds both directions into one test: he has to point up or down
        // by more than 0.75, on the side the stick asked for. The second pass starts from the
        // steep attitude of the first.
        EXPECT_GT(dorMat.at.y * static_cast<float>(pitch), 0.75f * 125);
    }
}

TEST_F(Flight, AWallStopsHimHeadOnAndLetsHimSlideAlong) {
    gActivePads[0]->triggerLeft = 255;
    // He starts 0.07 in front of the wall at z -5 each time. A yaw of 100 grazes it and keeps
    // nearly all of his speed, while 180 is head-on and has to bring him almost to rest, one
    // collision radius off.
    const auto flyAtWall = [&](float yaw) {
        hero->pos = {0.0f, 0.0f, -4.93f};
        dorMat = rotationMatrix(kAxisY, yaw);
        heroRecord().localSpeed = {0.0f, 0.0f, 95.0f};
        play(1);
    };
    flyAtWall(100.0f);
    EXPECT_GT(heroRecord().localSpeed.z, 90.0f);
    EXPECT_GE(hero->pos.z, -5.0f + kHeroCollisionRadius);

    flyAtWall(180.0f);
    play(2);
    EXPECT_LT(RwV3dLength(heroRecord().localSpeed), 6.0f);
    EXPECT_NEAR(hero->pos.z, -5.0f + kHeroCollisionRadius, 0.002f);
}

TEST_F(Flight, PushesPoisonAndTheLevelsLimitsMoveHim) {
    gObjMove = kAxisX;
    heroRecord().impulse = kAxisZ * 0.02f;
    ultraNewDorrelFlyMove(hero);
    EXPECT_TRUE(isNear(hero->vel, {1.0f, 0.0f, 0.02f}));
    EXPECT_TRUE(isNear(heroRecord().localSpeed, kAxisZ * 100.0f, 0.01f));
    // The push is used up by the move. Left standing, it would be applied again in the next frame.
    EXPECT_EQ(gObjMove, RwV3d{});

    // Poison makes him sink, but not through the floor: he ends five of his own radii above it.
    floorY = -1.0f;
    stats.greenTimer = 1000;
    play(299);
    EXPECT_FLOAT_EQ(hero->pos.y, floorY + 5.0f * hero->radius);
    EXPECT_EQ(stats.greenTimer, 2);

    level = kShipLevel;
    // Outside the ship level's limits on all three axes at once, so one frame has to bring each
    // coordinate back to its own bound.
    hero->pos = {-9.0f, 9.0f, 30.0f};
    play(1);
    EXPECT_EQ(hero->pos, (RwV3d{-6.0f, 6.0f, 11.0f}));
}

TEST_F(Flight, LockOnTurnsHimToAMarkAheadOnly) {
    target_id = init_particle_inst({}, nullptr, nullptr, 1);
    // The list of marks is filled by hand, at about 27 degrees to the side, and holding R turns
    // him onto it.
    add_particle(&inst[target_id], {1.0f, 0.0f, 2.0f}, 1.0f, 0.0f, nullptr, {});
    play(60, kPadR);
    EXPECT_TRUE(isNear(dorMat.at, unit({1.0f, 0.0f, 2.0f}), 0.01f));

    // A mark straight above would tip him over if he followed it all the way, so he has to stop
    // short of vertical with his up axis still pointing up.
    inst[target_id].particles[0].pos = kAxisY * 5.0f;
    play(60, kPadR);
    EXPECT_LT(dorMat.at.y, 0.99f);
    EXPECT_GT(dorMat.up.y, 0.0f);
}

TEST_F(Weapons, TheSightsMarkIsBrightestWhenHisAimIsTrue) {
    // Along this heading its cosine with itself rounds to just above 1.
    const RwV3d aim{0.0f, 0.1f, 0.6f};
    hero->pos = {};
    // The heading is written straight into the frame, because no play runs here to pass it on. A
    // cosine above 1 must not push the alpha past 255, the most its byte can hold.
    hero->frame->matrix.at = unit(aim);
    makeMarker(aim)->flags |= kFlagHomingTarget;
    target_id = init_particle_inst({}, nullptr, nullptr, 1);
    stats.homingAmmo = 0;
    updateTargeting(hero);
    ASSERT_EQ(inst[target_id].numParticles, 1);
    EXPECT_EQ(inst[target_id].particles[0].rgba.alpha, 255);
}

TEST_F(Weapons, ThePadCyclesThroughTheShotsHeHas) {
    // Down and up go round the same ring in opposite directions and skip what is empty. Each row
    // ends on the normal shot, which is also where the next one has to start, so the selection
    // needs no reset.
    const struct {
        int fire, ice;
        PadButton button;
        std::vector<int> selections;
    } cases[] = {
        {1, 1, kPadDown, {kSelectFire, kSelectIce, kSelectNormal}},
        {1, 1, kPadUp, {kSelectIce, kSelectFire, kSelectNormal}},
        {0, 1, kPadDown, {kSelectIce, kSelectNormal}},
        {1, 0, kPadUp, {kSelectFire, kSelectNormal}},
        {0, 0, kPadDown, {kSelectNormal}},
    };
    for (const auto& [fire, ice, button, selections] : cases) {
        stats.fireAmmo = fire;
        stats.iceAmmo = ice;
        for (const int selection : selections) {
            tap(button);
            EXPECT_EQ(stats.selectedShot, selection);
        }
    }
}

TEST_F(Weapons, TheCheatSparesOnlySomeAmmunition) {
    stats.selectedShot = kSelectIce;
    stats.iceAmmo = stats.homingAmmo = stats.bounceAmmo = stats.doubleAmmo = 5;
    // The first shot costs one of each. The second, with the cheat on, costs a bounce and a double
    // shot but no ice and no homing, which leaves 4, 4, 3 and 3.
    for (const bool cheating : {false, true}) {
        CHEAT_ON = cheating;
        tap(kPadA);
        play(20);
    }
    EXPECT_EQ(stats.iceAmmo, 4);
    EXPECT_EQ(stats.homingAmmo, 4);
    EXPECT_EQ(stats.bounceAmmo, 3);
    EXPECT_EQ(stats.doubleAmmo, 3);

    // With his hands full he cannot fire at all, so the count stays where it was.
    hero->flags |= kHeroFlagHolding;
    tap(kPadA);
    EXPECT_EQ(stats.doubleAmmo, 3);
}

TEST_F(Weapons, ADoubleChargeBecomesTwoWavesThatNeverOverspend) {
    stats.doubleAmmo = 1;
    // The button is held for 76 frames without a wave, and the 77th releases both. Together they
    // cost one power and the single double shot.
    play(76, kPadA);
    EXPECT_EQ(ghostWaveCodeObj, nullptr);
    play(1, kPadA);
    EXPECT_EQ(getNumInstCode(ghostWaveCode), 2);
    EXPECT_EQ(stats.power, 2);

    // The reach is bracketed on either side of 3: a sphere of radius 0.1 at 2.9 is hit, one at 3.1
    // is not.
    EXPECT_EQ(hitGhostWaveSphere(makeMarker({0.05f, 0.0f, 2.9f}), 0.1f), ghostWaveCodeObj);
    EXPECT_EQ(hitGhostWaveSphere(makeMarker({0.0f, 0.0f, 3.1f}), 0.1f), nullptr);

    // The button stays down all the time. No new charge may build up while the waves live, since
    // that could spend stock he no longer has. When they end, the shared pointer has to be cleared
    // with them.
    play(140, kPadA);
    EXPECT_EQ(getNumInstCode(ghostWaveCode), 2);
    EXPECT_EQ(heroRecord().chargeFrames, 0);
    play(10, kPadA);
    EXPECT_EQ(getNumInstCode(ghostWaveCode), 0);
    EXPECT_EQ(ghostWaveCodeObj, nullptr);
    EXPECT_EQ(stats.doubleAmmo, 0);
}

TEST_F(Weapons, ABlastIsFoundOnlyOnce) {
    Instance* blast = makeMarker({0.3f, 0.0f, 0.0f});
    blast->code = spiritBlastCode;
    Instance* target = makeMarker();
    // The blast is 0.3 to the side, beyond the box's 0.2, so this search fails. A failed search
    // must leave the blast unclaimed, or the sphere below could not find it.
    EXPECT_EQ(hitSpiritBox(target, {0.2f, 1.0f, 1.0f}), nullptr);
    EXPECT_EQ(hitSpiritBlast(target, 0.4f, 0.1f, 1.0f), nullptr);
    EXPECT_EQ(hitSpiritBlastSphere(target, 0.4f), blast);
    // The link to the target is what marks the blast as used, so a second target in the same place
    // gets nothing.
    EXPECT_EQ(blast->hitLink, target);
    EXPECT_EQ(hitSpiritBlastSphere(makeMarker(), 0.4f), nullptr);
}

TEST_F(Weapons, TheBulletListHoldsTwenty) {
    // Slots are handed out from 19 down to 0, and a full list answers -1 without changing
    // anything.
    for (int i = 0; i < kMaxHeroBullets; ++i) ASSERT_EQ(plyrBullet.add(&inst[i]), kMaxHeroBullets - 1 - i);
    EXPECT_EQ(plyrBullet.add(hero), -1);

    // Slot 7 is given back twice, and the second time must not count: 17 stay live, and three free
    // slots put the top at 2. Freeing it twice could hand one slot to two blasts.
    for (const int slot : {0, 7, 7, 19}) plyrBullet.remove(slot);
    int live = 0;
    for (auto* node = plyrBullet.head; node; node = node->next) ++live;
    EXPECT_EQ(live, 17);
    EXPECT_EQ(plyrBullet.top, 2);
}

TEST_F(HeroDamage, KnockbackDependsOnTheAttacker) {
    // An ordinary hit gives an impulse of length 0.02, split 3 to 4 as the offset is: 0.012 and
    // 0.016. A flamer gives a small lift instead. An attacker on the very same spot has no
    // direction, and the result must be zero, not a division by zero.
    const struct {
        RwV3d from;
        InstanceCode code;
        RwV3d impulse;
    } cases[] = {
        {{3.0f, -4.0f, 0.0f}, nullptr, {-0.012f, -0.016f, 0.0f}},
        {kAxisX, flamerCode, {0.0f, 0.005f, 0.0f}},
        {{}, nullptr, {}},
    };
    for (const auto& [from, code, impulse] : cases) {
        hero->hitLink = makeMarker(from);
        hero->hitLink->code = code;
        // Without this the hits after the first would fall into the time in which he ignores them.
        // All three count, at 5 points each.
        hero->hitTimer = 0;
        heroRecord().impulse = {};
        heroRecord().animState = HeroAnimState::Hovering;
        dorrelCollide(hero);
        EXPECT_TRUE(isNear(heroRecord().impulse, impulse, 1e-6f));
    }
    EXPECT_EQ(stats.health, 85);
}

TEST_F(HeroDamage, TheDamageOfAnIgnoredHitGoesToTheNext) {
    Instance* attacker = makeMarker(kAxisX);
    hero->hitLink = attacker;
    play(30);
    // The second hit comes 30 frames after the first and is ignored, but the 20 points set with it
    // are kept. The third hit takes them, from 95 down to 75, and puts the amount back to the
    // default.
    stats.pendingDamage = 20;
    hero->hitLink = attacker;
    play(100);
    EXPECT_EQ(stats.health, 95);

    hero->hitLink = attacker;
    play(1);
    EXPECT_EQ(stats.health, 75);
    EXPECT_EQ(stats.pendingDamage, kDefaultDamage);
}

TEST_F(HeroDamage, ParkingADyingHeroCostsNoSecondLife) {
    stats.health = 0;
    play(10);
    // Parking replaces his code in the middle of the dying sequence. When he runs again he is
    // still at health 0, and that must not start a second death with a second vortex and another
    // life gone.
    init_Speech(hero, 0);
    newlevel = kHouseLevel;
    play(10);
    EXPECT_EQ(hero->code, playerWaitCode);
    EXPECT_EQ(stats.lives, 2);
    EXPECT_EQ(getNumInstCode(dorrelDeathVortexCode), 1);
    EXPECT_EQ(newlevel, kHouseLevel);
}

TEST_F(HeroDamage, ARespawnKeepsTheLifeLostAndTheCheatGivesItBack) {
    // The lives carry over: the first pass goes from 3 to 2, and the second, with the cheat, ends
    // at 2 again. He comes back at the start in one case and where he fell in the other.
    for (const bool cheating : {false, true}) {
        CHEAT_ON = cheating;
        stats.respawnInPlace = !cheating;
        hero->pos = kAxisX;
        stats.health = -20;
        // The sequence takes 390 frames. In the last but one he still has no code and an alpha of
        // 1; the final frame gives both control and full health back, without a level change.
        play(389);
        EXPECT_EQ(hero->code, nullptr);
        EXPECT_EQ(hero->alpha, 1);
        play(1);
        EXPECT_EQ(hero->code, playerCode);
        EXPECT_EQ(hero->pos, cheating ? kAxisX : StartPos);
        EXPECT_EQ(stats.lives, 2);
        EXPECT_EQ(stats.health, MAX_HEALTH);
        EXPECT_EQ(g_levelChanged + loading, 0);
    }
}

TEST_F(HeroDamage, WithoutRoomForTheSequenceTheLastLifeStillEndsTheGame) {
    while (init_inst({}, kUntyped, InstanceKind::Code, nullptr) != kNoSlot) continue;
    // With every slot taken the vortex cannot be made, so the outcome has to follow directly: a
    // level change while a life is left, game over on the last one.
    for (const int lives : {2, 1}) {
        hero->code = playerCode;
        g_levelChanged = 0;
        stats.lives = lives;
        stats.health = 0;
        play(1);
        EXPECT_EQ(g_levelChanged, lives == 2 ? 62 : 0);
        EXPECT_EQ(GAME_OVER_FLAG, lives == 1);
    }
}

TEST_F(HeroDamage, FlickingTheStickThawsHim) {
    stats.heldTimer = 100;
    // The six frames cost 6, and four of them count as flicks at 5 each. A flick is a swing past
    // 60 to the other side: 125 stays on the side where 61 was, and -60 falls just short. That
    // leaves 74.
    for (const int deflection : {61, -61, 61, 125, -60, -61}) {
        joinpad.analog[kAxisRightY] = deflection;
        play(1, kPadB);
    }
    EXPECT_EQ(stats.heldTimer, 100 - 6 - 4 * 5);
    EXPECT_EQ(stats.power, 3) << "he cannot scare while he is frozen";
}

TEST_F(HeroLooks, LeftToHoverFromTheStartHeLooksAroundAgainAndAgain) {
    play(300);
    EXPECT_EQ(hero->clip, kHeroClipHover);
    play(1);
    EXPECT_EQ(hero->clip, kHeroClipLook);
    // The queue timer reads 10000 once the queued clip has been started; nothing further is
    // waiting.
    EXPECT_EQ(record<Hero>(hero).queueTimer, 10000);

    int starts = 0;
    for (int frame = 0; frame < 600; ++frame) {
        play(1);
        // A clip time of exactly 0 marks the frame in which a clip begins, so this counts starts
        // and not frames.
        if (hero->clip == kHeroClipLook && animTime(hero) == 0.0f) ++starts;
    }
    EXPECT_EQ(hero->clip, kHeroClipLook) << "no idle comes while he looks";
    EXPECT_GE(starts, 6) << "each look ends in the next";
}

TEST_F(HeroLooks, AStrafeClipStartsAgainFromTheQueueOnTheNextFrame) {
    const struct {
        float sideways;
        bool holding;
        int firstClip;
        int clip;
        HeroAnimState state;
    } cases[] = {
        {100.0f, false, kHeroClipStrafeLeft, kHeroClipStrafeLeft, HeroAnimState::StrafingLeft},
        {-100.0f, false, kHeroClipStrafeRight, kHeroClipStrafeRight, HeroAnimState::StrafingRight},
        // The queue knows only the clip with free hands.
        {100.0f, true, kHeroClipStrafeLeftHolding, kHeroClipStrafeLeft, HeroAnimState::StrafingLeft},
    };
    // The speed is given to him directly and not through the stick, so the strafe begins in a
    // known frame. A queue timer of 0 makes the queue start its own clip in the next one, which
    // resets the clip time and, in the third case, also swaps the clip.
    Hero& state = record<Hero>(hero);
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.sideways << (expected.holding ? " holding" : ""));
        if (expected.holding) hero->flags |= kHeroFlagHolding;
        // The speed of the row before has to die away first, and the assertion makes sure he is
        // really hovering again. The holding flag is never cleared, so the row that sets it stands
        // last.
        play(60);
        ASSERT_EQ(hero->clip, kHeroClipHover);
        state.localSpeed = {expected.sideways, 0.0f, 0.0f};
        play(1);
        EXPECT_EQ(hero->clip, expected.firstClip);
        EXPECT_EQ(state.queueTimer, 0);
        play(1);
        EXPECT_EQ(hero->clip, expected.clip);
        EXPECT_EQ(state.animState, expected.state);
        EXPECT_TRUE(hero->blending);
        EXPECT_EQ(animTime(hero), 0.0f) << "the blend has begun again";
        EXPECT_EQ(state.queueTimer, 10000);
    }
}

TEST_F(HeroLooks, AnIdleComesAfterTenSecondsAndEndsAtATouch) {
    hero->flags |= kHeroFlagHolding;
    play(400);
    EXPECT_EQ(hero->clip, kHeroClipLook) << "looking around from the start";
    play(1, kPadZ);
    EXPECT_EQ(hero->clip, kHeroClipHover);
    // The touch of Z starts the count afresh: 599 frames are not enough, and the 600th, ten
    // seconds on, brings the idle.
    play(599);
    EXPECT_EQ(hero->clip, kHeroClipHover);
    play(1);
    EXPECT_EQ(hero->clip, kHeroClipLook);
    play(100);
    EXPECT_EQ(hero->clip, kHeroClipHover) << "the clip has run out";

    while (hero->clip == kHeroClipHover) play(1);
    // A deflection of 1, far too small to steer with, is enough to count as a touch and break off
    // the idle.
    joinpad.analog[kAxisRightX] = 1;
    play(1);
    EXPECT_EQ(hero->clip, kHeroClipHover);
}

TEST_F(HeroLooks, TheCloudRainsOnHimAndLeavesNothingBehind) {
    // One frame is played before counting, so that anything he makes on his first run is not taken
    // for something the cloud left.
    play(1);
    const int before = numinst;
    createIdleRainyCloud(hero);
    play(80);
    EXPECT_EQ(hero->clip, kHeroClipRain);
    play(400);
    EXPECT_EQ(findByCode(idleRainyCloudCode), nullptr);
    EXPECT_EQ(numinst, before);
}

TEST_F(HeroLooks, TheAuraShowsHisWorstCondition) {
    const auto headGlow = [] {
        // The aura is run on its own, without the hero, so the timers do not count down between
        // the checks. They are not reset either: each later condition has to win over those
        // already set.
        aura_code(&inst[aura_id]);
        return inst[aura_id].particles[10].rgba;
    };
    stats.greenTimer = 30;
    EXPECT_EQ(headGlow(), (RwRGBA{127, 255, 127, 129}));
    stats.blueTimer = 1;
    EXPECT_EQ(headGlow(), (RwRGBA{0, 0, 255, 129}));
    stats.heldTimer = 1;
    // At half brightness the alpha goes from 129 to 64; the colour itself is not dimmed.
    aura_bri = 0.5f;
    EXPECT_EQ(headGlow(), (RwRGBA{100, 150, 255, 64}));
}

TEST_F(HeroLooks, CometCopiesGrowFainterAndLastTwoFrames) {
    cometBri = 64;
    initGlowCloneFade(hero, 5, {1, 2, 3, 255});
    // Cleared before the copies are read, which shows that each took its alpha when it was made.
    // Copy k of 5 gets 64 * k / 5 rounded down: 12, 25, 38, 51 and 64. The 255 in the colour
    // passed in plays no part.
    cometBri = 0;
    std::vector<int> alphas;
    for (const Instance* object : listedObjects()) {
        if (object->code == fadePartCode) alphas.push_back(object->particles[0].rgba.alpha);
    }
    EXPECT_EQ(alphas, (std::vector{12, 25, 38, 51, 64}));
    play(1);
    EXPECT_EQ(getNumInstCode(fadePartCode), 5);
    play(1);
    EXPECT_EQ(getNumInstCode(fadePartCode), 0);
}

TEST_F(HeroLooks, AShadowFadesWithItsOwnersHeight) {
    viewDist = 100.0f;
    Instance* owner = makeMarker();
    Instance* shadow = makeMarker();
    shadow->link = owner;
    owner->alpha = 255;
    owner->visible = true;
    // The floor is given by hand. Heights are measured from it, and the shadow itself lies 0.007
    // above it.
    record<FlatShadow>(shadow).floorHeight = -5.0f;

    for (const InstanceCode code : {shadowCode, shadowCodeFlat}) {
        // The alpha falls in a straight line from 96 on the floor to nothing at 1.5: a height of 1
        // leaves a third, 32. At the limit it is kept at 1, not 0.
        for (const auto& [height, alpha] : {std::pair{1.5f, 1}, {1.0f, 32}, {0.0f, 96}}) {
            // The step of 0.1 sideways is needed, because a shadow is worked out again only when
            // its owner has moved across the floor. Both shadow codes have to keep to this.
            owner->pos = {owner->pos.x + 0.1f, height - 5.0f, 0.3f};
            code(shadow);
            EXPECT_NEAR(shadow->alpha, alpha, 1);
        }
        EXPECT_NEAR(shadow->pos.y, -4.993f, 1e-4f);
        owner->pos.y += 1.0f;
        code(shadow);
        EXPECT_GE(shadow->alpha, 95) << "rising on the spot does not refresh it";
    }
}
