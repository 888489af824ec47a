/*
 * Checks clip playback, blending and the sounds tied to clips, on a model small enough to work out
 * by hand. The second bone's x tells both which clip is playing and how far it has got: 4.25 is
 * slot 4, a quarter of a second in. Each step is a sixtieth of a second. A new actor already
 * stands one step in, while playAnim sets the time to zero, so a first round takes one step less
 * than a later one.
 */
#include "world/animation.h"

#include <gmock/gmock.h>

#include "platform/engine/skeleton.h"
#include "support/test_world.h"
#include "world/sound_controllers.h"
#include "world/sound_cues.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// A model of two bones. Each clip slides the second along x by one unit a second, from its own slot number.
class Animation : public TestWorld {
protected:
    Animation() {
        makeWorld({floorAt(-5.0f)});
        type_ = makeType(InstanceKind::Animated, wallAtZ(0.0f, 0.1f));
        const int parents[] = {-1, 0};
        const RpHAnimKey rest[2] = {};
        RwFrameAddChild(g_objTOC[type_].clump->frame, RpHAnimSkeletonCreate(parents, rest));
        g_objTOC[type_].animInfo.emplace();
    }

    void addClip(int slot, float seconds, std::uint32_t flags = 0) {
        RpHAnimAnimation* clip = RpHAnimAnimationCreate(2, 2, seconds);
        clip->pose(0)[1].translation.x = slot;
        clip->pose(1)[1].translation.x = slot + seconds;
        g_objTOC[type_].animInfo->clips[slot] = clip;
        g_objTOC[type_].animInfo->clipFlags[slot] = flags;
    }

    Instance* makeActor() { return instanceAt(init_inst({}, type_, InstanceKind::Animated, nullptr)); }

    static void step(Instance* actor, int frames) {
        for (int i = 0; i < frames; ++i) updateBones(actor);
    }

    static float boneX(Instance* actor) { return RwFrameGetLTM(attachFrameToBone(actor, 1)).pos.x; }

    // The sounds that the next frames start, each with the tenth of a second of the clip in which it came.
    static std::vector<std::pair<int, int>> cuesIn(Instance* actor, int frames) {
        std::vector<std::pair<int, int>> heard;
        for (int i = 0; i < frames; ++i) {
            // Read before the update, so it is the time at which the frame began. The small
            // addition keeps a time that rounding has left just under a tenth, such as 0.29999,
            // from being cut down to the tenth before.
            const int tenth = static_cast<int>(animTime(actor) * 10.0f + 0.001f);
            updateBones(actor);
            for (Instance* object : listedObjects()) {
                if (auto* counted = findRecord<CountedSound>(object)) heard.emplace_back(counted->id, tenth);
                if (auto* pitched = findRecord<PitchedSound>(object)) heard.emplace_back(pitched->id, tenth);
                // Sounds are objects too, and removing them after each frame keeps one from being
                // counted twice. Everything but the actor goes, so a test that uses this cannot
                // keep a second actor.
                if (object != actor) del_inst(object);
            }
            delete_objects();
        }
        return heard;
    }

private:
    int type_ = kNoType;
};

}  // namespace

TEST_F(Animation, AOneShotHoldsItsLastPoseUntilItIsStartedAgain) {
    addClip(2, 1.0f, kClipPlaysOnce);
    Instance* actor = makeActor();
    Instance* other = makeActor();
    attachFrameToBone(actor, 1);
    // A new actor takes up the clip the model has, here in slot 2, without being told.
    EXPECT_EQ(actor->clip, 2);

    playAnim(actor);
    step(actor, 59);
    EXPECT_FALSE(animFinished(actor));
    step(actor, 1);
    EXPECT_TRUE(animFinished(actor));
    step(actor, 10);
    // The slide would end at 3, but a finished one-shot is held a thousandth of a second before
    // its end.
    EXPECT_NEAR(boneX(actor), 2.999f, 1e-4f);
    // The other actor was never stepped and still has its starting time, so actors of one type do
    // not share a clock.
    EXPECT_NEAR(animTime(other), 1.0f / 60.0f, 1e-6f);

    playAnim(actor);
    EXPECT_FALSE(animFinished(actor));
    EXPECT_EQ(animTime(actor), 0.0f);
}

TEST_F(Animation, ABlendTakesHalfASecondEvenWhenStoppedAndThenLoops) {
    addClip(0, 1.0f, kClipPlaysOnce);
    addClip(4, 1.0f);
    Instance* actor = makeActor();
    attachFrameToBone(actor, 1);
    playAnim(actor, 0);

    playAnimBlend(actor, 4);
    step(actor, 15);
    EXPECT_TRUE(actor->blending);
    // 15 steps are half of the blend, so the bone is midway between 0, where the old clip stood,
    // and 4, where the new one begins.
    EXPECT_NEAR(boneX(actor), 2.0f, 1e-3f);
    stopAnim(actor);
    step(actor, 15);
    EXPECT_EQ(animTime(actor), 0.0f);
    step(actor, 75);
    EXPECT_FALSE(animFinished(actor));
    // The blend left the time at zero. 75 steps are 1.25 seconds, which in a looping clip of one
    // second comes to 0.25.
    EXPECT_NEAR(boneX(actor), 4.25f, 1e-3f);
}

TEST_F(Animation, ClipsAndBonesThatDoNotExistChangeNothing) {
    Instance* statue = makeActor();
    updateBones(statue);
    EXPECT_EQ(statue->clip, 0);

    addClip(0, 1.0f);
    Instance* actor = makeActor();
    step(actor, 5);
    // Slot 1 is in range but empty, while -1 and 999 lie outside the table.
    for (int clip : {1, -1, 999}) {
        playAnim(actor, clip);
        playAnimBlend(actor, clip);
    }
    // One step from creation and five from the test make 6/60, so none of the calls restarted the
    // clip.
    EXPECT_NEAR(animTime(actor), 0.1f, 1e-5f);

    playAnimBlend(actor, 0);
    actor->clip = 999;
    step(actor, 40);
    // 40 steps last longer than the half-second blend, yet the time stays a thousandth short of
    // its end while the slot names no clip.
    EXPECT_NEAR(animTime(actor), 0.499f, 1e-4f);
    EXPECT_EQ(attachFrameToBone(actor, 2), nullptr);
}

TEST_F(Animation, TheRobotBossSnapsFourTimesARound) {
    addClip(0, 7.5f);
    Instance* boss = makeActor();
    boss->soundSet = kCuesRobotBoss;
    // With the step made at creation, 449 more complete the 450 of a 7.5 second round. The second
    // numbers are tenths, so the first snap comes at 1.7 seconds.
    EXPECT_THAT(cuesIn(boss, 449), ElementsAre(Pair(kSoundPincer, 17), Pair(kSoundPincer, 40), Pair(kSoundPincer, 50),
                                               Pair(kSoundPincer, 71)));
}

TEST_F(Animation, FootstepsAlternateOnlyForAPrimedWalkerNearTheCamera) {
    addClip(4, 1.0f);
    Instance* pirate = makeActor();
    pirate->soundSet = kCuesGunPirate;
    // Nothing sounds in this pass because nextFoot has not been set yet.
    EXPECT_THAT(cuesIn(pirate, 59), IsEmpty());

    record<SoundCues>(pirate).nextFoot = Foot::Right;
    pirate->camDist = 1.0f;
    EXPECT_THAT(cuesIn(pirate, 60), IsEmpty());
    pirate->camDist = 0.9f;
    EXPECT_THAT(cuesIn(pirate, 60), ElementsAre(Pair(kSoundPirateStep, 3), Pair(kSoundPirateStep, 8)));
    // One draw for each step heard, which also shows that the two silent passes drew nothing.
    EXPECT_EQ(floatDraws(), 2);
}

TEST_F(Animation, TheFactoryRobotsHeadSoundsFromItsSecondPass) {
    addClip(1, 1.0f);
    Instance* robot = makeActor();
    robot->soundSet = kCuesFactoryRobot;
    // These 59 steps finish the first pass, so the 60 that follow are exactly the second.
    EXPECT_THAT(cuesIn(robot, 59), IsEmpty());
    EXPECT_THAT(cuesIn(robot, 60), ElementsAre(Pair(kSoundRobotHead, 2)));
}
