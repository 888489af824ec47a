// The hero: flying, throwing, being hurt and dying in the house, and talking in the village.
#include "hero/hero.h"

#include <gtest/gtest.h>

#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "frontend/settings.h"
#include "fx/shots/spirit_blast.h"
#include "hero/aura.h"
#include "hero/clips.h"
#include "hero/companions/quest_engine.h"
#include "hero/flight.h"
#include "hero/parking.h"
#include "hero/weapons.h"
#include "platform/engine/frame.h"
#include "support/road.h"
#include "world/animation.h"
#include "world/collision/lines.h"

namespace {

// A Road for tests that count frames: it starts in the house, and its helpers pin the hero to
// StartPos so that no wall or object disturbs the count.
class HeroRoad : public Road {
public:
    bool start() { return title() && enterLevel(kHouseLevel) && readOn(); }

    // Runs frames with the hero kept on his starting point, so that he meets nothing however fast he flies.
    void stay(int frames) {
        // The comma expression moves him back and then yields false, so the wait always uses up
        // all its frames.
        waitUntil([] { return dorrelInst->pos = StartPos, false; }, frames);
    }

    // Holds A for so many frames and lets go. The type of the blast that this throws, or 0.
    int throwAfter(int frames) {
        // Taken before the throw, so that blasts still flying from an earlier one, which have
        // lower serials, are skipped below.
        const std::int32_t firstSerial = barcodeCounter;
        hold(kPADButtonA);
        stay(frames);
        release(kPADButtonA);
        stay(1);
        int type = 0;
        for (Instance* blast : objectsRunning(spiritBlastCode)) {
            if (blast->serial < firstSerial) continue;
            EXPECT_EQ(type, 0) << "a second blast";
            type = static_cast<int>(record<SpiritBlast>(blast).type());
        }
        return type;
    }

    // Anything can be the attacker; his own aura is always there.
    void hurt(int damage = kDefaultDamage) {
        dorrelStats.pendingDamage = damage;
        // A hit needs an attacker as well as an amount; both are set just before the frame that
        // deals with them.
        dorrelInst->hitLink = instanceAt(aura_id);
        stay(1);
    }
};

TEST(Roads, TheHeroTalksFaceToFaceAndAsksAgainWithTheTalkButton) {
    Road road;
    ASSERT_TRUE(road.enterLevel(kKnightsLevel) && road.readOn());
    const Instance* knight = objectNamed("good_knight");
    const RwV3d facing = knight->frame->matrix.at * 0.35f, head = knight->pos + kAxisY * 0.1f;
    const auto talking = [] { return CHAR_FLAG; };

    // From behind the knight nothing may happen for 30 frames; from the same distance in front,
    // the talk has to start within two.
    road.aim(head - facing, head);
    EXPECT_FALSE(road.waitUntil(talking, 30));
    road.aim(head + facing, head);
    ASSERT_TRUE(road.waitUntil(talking, 2));
    EXPECT_EQ(dorrelInst->code, playerWaitCode);

    ASSERT_TRUE(road.readOn());
    EXPECT_EQ(questNum, 1);
    EXPECT_TRUE(isQuestGiven(kQuestArmour));
    EXPECT_EQ(dorrelInst->code, playerCode);

    dorrelStats.hintsSeen = kHintsAllSeen;
    // The two layouts swap the buttons: with config 0 it is Z that talks and Y that does not, with
    // kConfigLBoost the reverse. The wrong button is tried first, since the right one opens the
    // talk.
    for (const auto config : {0, int{kConfigLBoost}}) {
        g_currentControlConfig = config;
        ASSERT_TRUE(road.readOn());
        road.aim(head + facing, head);
        road.tap(config == kConfigLBoost ? kPADButtonZ : kPADButtonY);
        EXPECT_FALSE(CHAR_FLAG);
        road.tap(config == kConfigLBoost ? kPADButtonY : kPADButtonZ);
        EXPECT_TRUE(CHAR_FLAG);
    }
}

}  // namespace

TEST(Roads, TheHeroFliesBoostsBrakesAndStops) {
    HeroRoad road;
    ASSERT_TRUE(road.start());
    const RwV3d& speed = heroRecord().localSpeed;

    road.hold(kPADButtonL);
    road.stay(1);
    EXPECT_FLOAT_EQ(speed.z, 5.0f);
    road.stay(57);
    EXPECT_LT(speed.z, 95.0f);
    road.stay(1);
    // Full speed comes on the 59th frame exactly, 1 + 57 + 1, and not one earlier. In the world
    // that is 0.019 a frame, or 95 * 0.0002.
    EXPECT_FLOAT_EQ(speed.z, 95.0f);
    EXPECT_NEAR(RwV3dLength(dorrelInst->vel), 0.019f, 1e-5f);
    road.look("hero-flying");

    road.hold(kPADButtonX);
    // The first 60 frames let the boost settle, so that the cost is measured at a steady rate: 30
    // energy in 40 frames.
    road.stay(60);
    const int energy = dorrelStats.comet;
    road.stay(40);
    EXPECT_EQ(dorrelStats.comet, energy - 30);
    EXPECT_FLOAT_EQ(speed.z, 137.75f);
    EXPECT_TRUE(dorrelInst->flags & kHeroFlagComet);
    EXPECT_EQ(dorrelInst->clip, kHeroClipComet);
    road.look("hero-comet");

    road.release(kPADButtonX);
    road.hold(kPADButtonY);
    road.stay(200);
    EXPECT_NEAR(speed.z, -50.0f, 0.1f);
    road.letGo();

    RwV3d wall = StartPos + dorMat.right * 20.0f;
    const RpCollisionTriangle* face = line_collide(StartPos, wall);
    ASSERT_NE(face, nullptr);
    // He starts 0.15 off the wall along its normal and faces it. He must then stop completely,
    // with all parts of his speed at zero, about 0.068 away from the surface.
    road.aim(wall + face->normal * 0.15f, wall);
    road.hold(kPADButtonL);
    road.wait(2);
    EXPECT_TRUE(road.waitUntil([&] { return speed == RwV3d{}; }, 60));
    EXPECT_NEAR(RwV3dLength(dorrelInst->pos - wall), 0.068f, 0.005f);
}

TEST(Roads, TheHeroLooksAroundWhileStillAndStrafesThroughHisClipQueue) {
    HeroRoad road;
    ASSERT_TRUE(road.start());
    const Hero& state = heroRecord();
    EXPECT_TRUE(road.waitUntil([] { return dorrelInst->clip == kHeroClipLook; }, 300))
        << "within 300 frames of his first";
    EXPECT_EQ(state.queueTimer, 10000);

    road.hold(kPADButtonR);
    road.stick(-1.0f, 0.0f);
    ASSERT_TRUE(road.waitUntil(
        [] {
            dorrelInst->pos = StartPos;
            return dorrelInst->clip == kHeroClipStrafeLeft;
        },
        60));
    // The strafe clip comes in two steps: on its first frame the queue timer is 0, and on the next
    // the clip starts again from time 0 with the timer at 10000.
    EXPECT_EQ(state.queueTimer, 0);
    road.stay(1);
    EXPECT_EQ(dorrelInst->clip, kHeroClipStrafeLeft);
    EXPECT_EQ(animTime(dorrelInst), 0.0f) << "blended in again";
    EXPECT_EQ(state.queueTimer, 10000);
}

TEST(Roads, TheHeroThrowsChargesAndChangesShots) {
    HeroRoad road;
    ASSERT_TRUE(road.start());

    EXPECT_EQ(road.throwAfter(1), kShotNormal);
    EXPECT_TRUE(rightHand);
    // Each call runs its frames plus one for the release, so this throw comes 15 frames after the
    // first and the next one 4 later, at 19. Both are still too early.
    EXPECT_EQ(road.throwAfter(14), 0);
    EXPECT_EQ(road.throwAfter(3), 0) << "19 frames after the first";
    EXPECT_EQ(road.throwAfter(75), kShotNormal);
    EXPECT_EQ(dorrelStats.power, 3);
    // One frame more than the 75 above makes the difference between a normal and a charged blast,
    // and the charge costs one power.
    EXPECT_EQ(road.throwAfter(76), kShotCharged);
    EXPECT_EQ(dorrelStats.power, 2);

    dorrelStats.fireAmmo = 1;
    road.tap(kPADButtonDown);
    EXPECT_EQ(road.throwAfter(15), kShotFire);
    // The only fire shot has been used up, so the selection falls back to the normal one.
    EXPECT_EQ(dorrelStats.selectedShot, kSelectNormal);
}

TEST(Roads, TheHeroIsHurtScaresAndDies) {
    HeroRoad road;
    ASSERT_TRUE(road.start());

    road.hurt();
    EXPECT_EQ(dorrelInst->clip, kHeroClipHitLeft);
    // After a hit he cannot be hurt for a while: 60 attacks in a row change nothing, and the next
    // one takes him from 95 to 90.
    for (int frame = 0; frame < 60; ++frame) road.hurt();
    EXPECT_EQ(dorrelStats.health, 95);
    road.hurt();
    EXPECT_EQ(dorrelStats.health, 90);

    // Waits out the protection left by the last hit; otherwise it could be mistaken for that of
    // the scare, which has to hold through the 179 attacks below.
    road.stay(60);
    road.hold(kPADButtonB);
    road.stay(1);
    road.letGo();
    EXPECT_EQ(dorrelStats.power, 2);
    for (int frame = 1; frame < 180; ++frame) road.hurt();
    EXPECT_EQ(dorrelStats.health, 90);

    dorrelStats.iceAmmo = 7;
    road.hurt(500);
    EXPECT_EQ(dorrelStats.lives, 2);
    EXPECT_EQ(dorrelStats.iceAmmo, 0);
    const InstanceRef dying = dorrelInst;
    road.wait(385);
    EXPECT_EQ(dorrelStats.health, 0);
    // The reference turns false when the dying instance is removed, so this waits for a new hero
    // and does not accept the old one.
    ASSERT_TRUE(road.waitUntil([&] { return !dying && dorrelInst; }, 1000));
    ASSERT_TRUE(road.readOn());
    EXPECT_EQ(level, kHouseLevel);
    EXPECT_EQ(dorrelStats.health, 100);
    EXPECT_EQ(dorrelStats.lives, 2);

    dorrelStats.lives = 1;
    road.hurt(500);
    // On the last life the flag must rise on one exact frame: still down 388 frames after the hit
    // has been dealt with, and up on the 389th.
    road.wait(388);
    EXPECT_FALSE(GAME_OVER_FLAG);
    road.wait(1);
    EXPECT_TRUE(GAME_OVER_FLAG);
}
