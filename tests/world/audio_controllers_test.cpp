/*
 * Exercises the sound and music controllers by creating them, moving the hero or the camera, and
 * stepping the objects a set number of frames. Results are read from shared globals, the mixer and
 * the drive: the channel a sound holds, the open track and its volume, and how many random floats
 * were drawn. Two fixtures bring up the audio side first, then the world and the hero. Many
 * expectations are exact frame counts, so one extra runObjects call shifts what follows it.
 */
#include "frame/audio/channels.h"
#include "frame/music.h"
#include "frame/sound.h"
#include "frontend/quest_progress.h"
#include "platform/console/tracks.h"
#include "platform/console/voices.h"
#include "support/test_world.h"
#include "world/ambience.h"
#include "world/music_controllers.h"
#include "world/sound_controllers.h"

namespace {

class SoundControllers : public TestWorld {
protected:
    SoundControllers() {
        InitSound();
        // The same pitch everywhere makes pitch sums easy to follow: a factor of 1.5 has to come
        // out as 3000.
        for (SoundSample& sample : sounds) sample = {.audioAddress = 0x8000, .pitch = 2000, .rate = 24000};
        makeWorld({floorAt(-5.0f)});
        hero = makeHero();
    }

    // The frames, from 1, in which a counted sound is started.
    static std::vector<int> startsIn(int frames) {
        std::vector<int> starts;
        for (int frame = 1; frame <= frames; ++frame) {
            runObjects();
            if (Instance* sound = findByCode(soundFXCountUpdate)) {
                starts.push_back(frame);
                // Removed at once, so that the next search finds a newly started sound and does
                // not count this one again.
                del_inst(sound);
            }
        }
        return starts;
    }

    Instance* hero = nullptr;
};

class Music : public TestWorld {
protected:
    Music() {
        ezBgmInit();
        makeWorld({floorAt(-5.0f)});
        hero = makeHero();
    }

    static bool isPlaying(std::string_view track) {
        // The slash makes the whole file name match, so a track whose name merely ends in the
        // wanted one is refused.
        return musicOpen && trackName.ends_with("/" + std::string(track) + ".ADP");
    }

    // The drive has 64 times fewer steps than the game.
    static bool isAtVolume(int volume) { return DTKGetVolume().left == volume / 64; }

    void flyAlong(float RwV3d::*axis, float to) {
        // The tolerance equals the step, so the hero cannot swing back and forth across the goal.
        // The controller gets a frame at each 0.02 of the way; a hero already within 0.02 runs no
        // frame at all.
        while (std::fabs(hero->pos.*axis - to) > 0.02f) {
            hero->pos.*axis += hero->pos.*axis < to ? 0.02f : -0.02f;
            runObjects();
        }
    }

    Instance* hero = nullptr;
};

}  // namespace

TEST_F(SoundControllers, ADelayedSoundStartsAfterItsDelayAndLastsItsFrames) {
    // The 3 is the delay and the 10 the length: silent for frames 1 to 3, a channel from frame 4,
    // still there after frame 12 and gone in frame 13, which is 3 + 10.
    const auto sound = InstanceRef::fromSlot(init_SoundFXDelay(kBankSounds, kSoundWhip, {}, 10, 3, 1.0f, 1.0f));
    runObjects(3);
    EXPECT_EQ(sound->sound3d, kNoChannel);
    runObjects(1);
    EXPECT_GE(sound->sound3d, 0);
    runObjects(8);
    EXPECT_TRUE(sound);
    runObjects(1);
    EXPECT_FALSE(sound);
}

TEST_F(SoundControllers, ASoundThatDoesNotExistStillCountsDown) {
    // Without a channel the count of 2 still has to run out, or the object would never remove
    // itself.
    for (auto [bank, id] : {std::pair{4, 1}, std::pair{1, 512}, std::pair{2, -1}}) {
        const auto sound = InstanceRef::fromSlot(init_SoundFXCount(bank, {}, id, kPositional, 2, 1.0f, 1.0f));
        EXPECT_EQ(sound->sound3d, kNoChannel);
        runObjects(2);
        EXPECT_FALSE(sound);
    }
}

TEST_F(SoundControllers, DialogueDucksEveryEffectButThoseOfTheScene) {
    const auto levelOf = [](SoundId id, float effectVolume) {
        SOUND_VOLUME = effectVolume;
        // A count of 9 outlasts the single frame run here, so the sound still holds its channel
        // when the mixer is read.
        const Instance* sound = instanceAt(init_SoundFXCount(kBankSounds, {}, id, kFlat, 9, 1.0f, 1.0f));
        runObjects();
        EXPECT_EQ(SOUND_VOLUME, effectVolume);
        return MIXGetSettings(fxVoices[sound->sound3d]).input;
    };
    const int full = levelOf(kSoundKnightStep1, FX_ORIGINAL_VOLUME);
    EXPECT_LT(levelOf(kSoundKnightStep1, 0.1f), full);
    EXPECT_EQ(levelOf(kSoundRockHit, 0.1f), full);
}

TEST_F(SoundControllers, ALoopGivesItsChannelBackOutOfRange) {
    Instance* loop = instanceAt(init_SoundFX({}, kSoundFan, kBankSounds, 2.0f, 1.0f, 1.0f));
    // The last distance equals the range: the limit counts as inside, and the loop takes a channel
    // again after having lost it.
    for (float distance : {1.0f, 3.0f, 2.0f}) {
        campos[0].x = distance;
        runObjects();
        EXPECT_EQ(loop->sound3d >= 0, distance <= 2.0f);
    }
}

TEST_F(SoundControllers, ARepeatWaitsPlaysAndHoldsOutOfRange) {
    init_SoundFXTimer(kBankSounds, {}, kSoundDrip, kPositional, 5, 10, 0, 2.0f, 1.0f, 1.0f);
    // The first start comes after the wait of 10, the next 14 frames later, which is 10 + 5 less
    // one.
    EXPECT_EQ(startsIn(30), (std::vector{10, 24}));
    campos[0].x = 2.0f;
    EXPECT_TRUE(startsIn(50).empty());
    campos[0].x = 0.0f;
    // The wait stood still during the 50 frames out of range: 6 frames had passed since the start
    // at 24, and 8 more make up the 14.
    EXPECT_EQ(startsIn(10), std::vector{8});
}

TEST_F(SoundControllers, ATriggerFiresOnceUntilTheCameraHasBeenAway) {
    Instance* trigger = makeMarker();
    trigger->work[kScriptSoundRange] = 3.0f;
    trigger->work[kScriptSoundMinRange] = 0.5f;
    trigger->work[kScriptSoundPitch] = 1.5f;
    trigger->work[kScriptSoundCount] = 4;
    instSetup_posTriggerSound(trigger->index);

    runObjects();
    ASSERT_NE(findByCode(soundPitchUpdate), nullptr);
    EXPECT_EQ(record<PitchedSound>(findByCode(soundPitchUpdate)).pitch, 3000);
    runObjects(20);
    // One float is drawn per firing, so the draws count the firings. The sound's 4 frames are long
    // over by now, yet the camera has not left the range of 3 and nothing fires again.
    EXPECT_EQ(floatDraws(), 1);

    campos[0].x = 4.0f;
    runObjects();
    campos[0].x = 0.0f;
    runObjects();
    EXPECT_EQ(floatDraws(), 2);
}

TEST_F(SoundControllers, TheBirdsKeepQuietOutsideTheForest) {
    init_LV2Ambiance(10, 1.0f, 1.0f);
    hero->pos.x = 7.0f;
    runObjects(100);
    hero->pos.x = 0.0f;
    // The 100 frames outside did not count towards the wait of 10, so the first draw falls on the
    // tenth frame back inside.
    runObjects(9);
    EXPECT_EQ(floatDraws(), 0);
    runObjects(1);
    EXPECT_EQ(floatDraws(), 1);
    runObjects(89);
    EXPECT_EQ(floatDraws(), 2);
}

TEST_F(SoundControllers, EveryAmbienceDoesWithoutAHeroOrItsSamples) {
    sounds = {};
    init_LavaSound(kSoundLavaLoop, 1.0f, 1.0f, 1.0f);
    init_WindSound({}, kSoundShipWind, 1.0f, 1.0f);
    init_LV1Ambiance({}, kAxisX);
    init_LV2Ambiance(1, 1.0f, 1.0f);
    init_LV4Ambiance(1, 1.0f, 1.0f);
    init_LV16Ambiance(0);
    runObjects(3);

    del_inst(hero);
    // Cleared by hand, so that the controllers meet a null hero and not a stale pointer.
    dorrelInst = nullptr;
    const int draws = floatDraws();
    runObjects(300);
    EXPECT_EQ(floatDraws(), draws);
}

TEST_F(Music, AnAreaFadesOneTrackOutAndTheNextIn) {
    init_Level13BGM();
    runObjects();
    hero->pos.z = -4.0f;
    runObjects(39);
    // The way out takes 200 a frame: 8000 - 39 * 200 leaves 200. In drive steps that is 200 / 64,
    // cut to 3.
    EXPECT_TRUE(isPlaying("LV13AR1") && isAtVolume(200));
    runObjects(5);
    EXPECT_FALSE(musicOpen);
    runObjects(1);
    EXPECT_TRUE(isPlaying("LV13AR2") && isAtVolume(100));
    runObjects(9);
    // The way in is half as fast, at 100 a frame: ten frames since the track opened make 1000.
    EXPECT_TRUE(isAtVolume(1000));

    // Turning back in the middle of the fade starts the way out from the top.
    hero->pos.z = 0.0f;
    runObjects(1);
    EXPECT_TRUE(isAtVolume(7800));
    runObjects(300);
    EXPECT_TRUE(isPlaying("LV13AR1") && isAtVolume(8000));
}

TEST_F(Music, TheWarRoomIsLeftOnlyThroughItsDoor) {
    hero->pos = {1.5f, 0.0f, 2.0f};
    init_Level12BGM();
    runObjects(200);
    // FBATTLE goes on at x 9, z 3, while the same z with x at 1.5 brings in FACTORY, so z alone
    // does not decide.
    hero->pos = {9.0f, 0.0f, 3.0f};
    runObjects(200);
    EXPECT_TRUE(isPlaying("FBATTLE"));
    hero->pos.x = 1.5f;
    runObjects(200);
    EXPECT_TRUE(isPlaying("FACTORY"));
}

TEST_F(Music, TheTowerRoadChangesTrackTwiceAndStartsOverAfterTheQuest) {
    hero->pos.z = 10.0f;
    init_Level3BGM();
    flyAlong(&RwV3d::z, 7.9f);
    EXPECT_FALSE(musicOpen);
    flyAlong(&RwV3d::z, 3.0f);
    EXPECT_TRUE(isPlaying("MAZE") && isAtVolume(8000));
    flyAlong(&RwV3d::z, -2.0f);
    // flyAlong stops anywhere within 0.02 of its goal, so the spot is set exactly before a volume
    // is read there.
    hero->pos.z = -1.932f;
    runObjects();
    EXPECT_TRUE(isPlaying("DTOWER") && isAtVolume(500));

    dorrelPuzzles.done = kQuestTower;
    runObjects(30);
    EXPECT_FALSE(musicOpen);
    runObjects(1);
    flyAlong(&RwV3d::z, 9.0f);
    EXPECT_TRUE(isPlaying("WIZCOURT") && isAtVolume(8000));
}

TEST_F(Music, TheSewersTrackIsHeardOnlyBelowTheStreets) {
    hero->pos.z = 3.0f;
    init_Level4BGM();
    flyAlong(&RwV3d::x, -6.0f);
    EXPECT_TRUE(isPlaying("STOWN"));
    hero->pos = {0.0f, -1.0f, 3.0f};
    // The same flight as before, one unit lower: height alone makes the difference.
    flyAlong(&RwV3d::x, -6.0f);
    EXPECT_TRUE(isPlaying("TSEWER") && isAtVolume(8000));
}

TEST_F(Music, TheShipGoesQuietInTheHold) {
    init_boatBGM();
    hero->pos.y = -4.0f;
    runObjects(20);
    EXPECT_TRUE(isAtVolume(8000));
    hero->pos.y = -4.5f;
    runObjects(20);
    // Twenty frames at 100 each take 2000 off, and the ten frames back on deck return 1000.
    EXPECT_TRUE(isAtVolume(6000));
    hero->pos.y = 0.0f;
    runObjects(10);
    EXPECT_TRUE(isAtVolume(7000));
}

TEST_F(Music, TheFinalBattleCutsFiveFramesIntoItsSecondPhase) {
    init_Level15BGM();
    dorrelPuzzles.finalBattlePhase = 1;
    runObjects(5);
    EXPECT_FALSE(musicOpen);
    runObjects(1);
    // The track opens at full volume in its first frame, with no fade in.
    EXPECT_TRUE(isPlaying("VORLAKB") && isAtVolume(8000));
}
