// Samples, channels, music, and what the frame does with them.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>

#include "frame/audio/channels.h"
#include "frame/audio/sample_memory.h"
#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/main/frame_audio.h"
#include "frame/main_camera.h"
#include "frame/music.h"
#include "frame/scene.h"
#include "frontend/screen_flags.h"
#include "platform/console/audio_memory.h"
#include "platform/console/tracks.h"
#include "platform/console/video.h"
#include "platform/console/voices.h"
#include "platform/console/windowless.h"
#include "script/instance.h"
#include "support/scratch_disc.h"
#include "world/banks/sound_ids.h"
#include "world/cutscene/timeline.h"

namespace {

// A steady level, 800 bytes long.
struct SampleFile {
    int rate = 32000;
    // Goes only into the header: bytes() writes the same 800 bytes of frames whatever is claimed,
    // so a test can claim a size the data does not have.
    int claimedSize = 800;
    int loopStart = 0;
    int loopEnd = 0;
    // Counted in half-bytes: 100 frames of 8 bytes hold 1600 of them, the last being number 1599.
    int end = 1599;

    Bytes bytes() const {
        constexpr std::uint8_t kFrame[8] = {0x0B, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77};
        ByteWriter out;
        out.text("VAGp", 8);
        for (const int word : {loopStart, claimedSize, rate, loopEnd, end}) out.i32(word);
        // Brings the header to 96 bytes: 8 of text, 20 of words, these 54 and 14 of half-words.
        // The 95 bytes of short.adc are one too few.
        out.zeros(20 + 32 + 2);
        for (const int word : {0x0B, 0, 0, 0x0B, 0, 0, 0}) out.u16(static_cast<std::uint16_t>(word));
        for (int i = 0; i < 100; ++i) out.bytes(kFrame);
        return out.take();
    }
};

class Audio : public testing::Test {
protected:
    // Each test calls this itself, because its own samples must be added before the disc is
    // mounted. TearDown destroys the camera made here, so no test may leave the call out.
    void start() {
        disc.add("once.adc", SampleFile{}.bytes());
        disc.add("loop.adc", SampleFile{.loopStart = 2, .loopEnd = 1599}.bytes());
        disc.writeLoose("models/music/TUNE.ADP", std::string(3200, '\0'));
        disc.mount();
        InitSound();
        ezBgmInit();
        Clear_Objects();
        // The disc holds once.adc. The loader keeps the name up to the first dot, so loop.tar.gz
        // likewise finds loop.adc.
        ASSERT_NE(EELoadVAG2("once.vag", once), 0u);
        ASSERT_NE(EELoadVAG2("loop.tar.gz", loop), 0u);
        Scene.camera = CameraCreate(kScreenWidth, kScreenHeight, true);
    }

    void TearDown() override { CameraDestroy(Scene.camera); }

    static MIXSettings mixOf(int channel) { return MIXGetSettings(fxVoices[channel]); }
    static bool isRunning(int channel) { return AXGetVoiceState(fxVoices[channel]) == AXVoiceState::Run; }
    static auto busyChannels() { return kSoundChannels - std::ranges::count(fxChannels, nullptr); }

    static bool isHeardAfter(int frames) {
        for (int i = 0; i < frames; ++i) VIWaitForRetrace();
        return std::ranges::max(consoleLastSound()) > 1000;
    }

    static void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            updateFrameAudio();
            countFrame();
        }
    }

    ScratchDisc disc;
    SoundSample& once = sounds[kSoundMenuScroll];
    SoundSample& loop = sounds[kSoundWindLoop];
};

TEST_F(Audio, MeasuresASample) {
    disc.add("a.adc", SampleFile{.rate = 22050, .claimedSize = 126'300}.bytes());
    disc.add("b.adc", SampleFile{.rate = 22050, .claimedSize = 126'500}.bytes());
    // Sizes that a damaged header may claim: one of a time that an int still holds, none, and one whose time no int
    // holds.
    disc.add("long.adc", SampleFile{.rate = 1, .claimedSize = 15'000'000}.bytes());
    disc.add("negative.adc", SampleFile{.claimedSize = -800}.bytes());
    disc.add("huge.adc", SampleFile{.rate = 1, .claimedSize = INT32_MAX}.bytes());
    start();
    SoundSample sample;
    EELoadVAG2("a.vag", sample);
    EXPECT_EQ(sample.pitch, 1881);
    EXPECT_EQ(sample.length, 600);
    EELoadVAG2("b.vag", sample);
    // The claimed size grew by 0.16 percent, which in proportion would give about 601. The
    // expected 603 pins down the rounding on the way.
    EXPECT_EQ(sample.length, 603);
    EELoadVAG2("long.vag", sample);
    EXPECT_EQ(sample.length, 1'571'953'179 + 3'274'902);
    EELoadVAG2("negative.vag", sample);
    // A negative size counts as no length, and below a time too long for an int stops at INT32_MAX
    // instead of wrapping.
    EXPECT_EQ(sample.length, 0);
    EELoadVAG2("huge.vag", sample);
    EXPECT_EQ(sample.length, INT32_MAX);
}

TEST_F(Audio, RefusesDamagedSamples) {
    disc.add("short.adc", std::string(95, 'x'));
    disc.add("rate.adc", SampleFile{.rate = 0}.bytes());
    disc.add("end.adc", SampleFile{.end = 5000}.bytes());
    disc.add("far.adc", SampleFile{.loopEnd = 5000}.bytes());
    disc.add("before.adc", SampleFile{.loopStart = -2, .loopEnd = 100}.bytes());
    start();
    // The last three put an end or a loop point outside the 0 to 1599 that the data covers. A
    // refused sample also gets no channel.
    for (const char* name : {"short.adc", "rate.adc", "end.adc", "far.adc", "before.adc"}) {
        SoundSample sample;
        testing::internal::CaptureStderr();
        EXPECT_EQ(EELoadVAG2(name, sample), 0u);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(name));
        EXPECT_EQ(create3dSound(sample, 1.0f, 1.0f), kNoChannel);
    }
}

TEST_F(Audio, IsHeardOnceRefreshedAndForAsLongAsTheSampleLasts) {
    start();
    const int brief = create3dSound(once, 1.0f, 1.0f);
    EXPECT_FALSE(isHeardAfter(1));
    updateSound(brief);
    EXPECT_TRUE(isHeardAfter(1));
    EXPECT_FALSE(isHeardAfter(3));
    // The sample has run out, yet its channel stays taken until it is destroyed.
    EXPECT_TRUE(isChannelBusy(brief));

    const int endless = create3dSound(loop, 1.0f, 1.0f);
    updateSound(endless);
    EXPECT_TRUE(isHeardAfter(20));
    pauseAllSounds();
    EXPECT_FALSE(isHeardAfter(2));
    unpauseAllSounds();
    EXPECT_TRUE(isHeardAfter(1));

    destroyAllSounds();
    EXPECT_FALSE(isHeardAfter(2));
    EXPECT_EQ(busyChannels(), 0);
    EXPECT_EQ(loop.audioAddress, 0u);
}

TEST_F(Audio, SurroundHalvesTheChannels) {
    start();
    for (const int stride : {1, 2}) {
        SOUND_SURROUND = stride == 2;
        // In surround a sound takes an even channel and the one after it, so channels are handed
        // out as 0, 2, 4 and so on, and one destroy frees both.
        for (int channel = 0; channel < kSoundChannels; channel += stride) {
            ASSERT_EQ(create3dSound(loop, 1.0f, 1.0f), channel);
        }
        EXPECT_EQ(create3dSound(loop, 1.0f, 1.0f), kNoChannel);
        for (int channel = 0; channel < kSoundChannels; channel += stride) destroy3dSound(channel);
        EXPECT_EQ(busyChannels(), 0);
    }
}

TEST_F(Audio, PairsSurviveAChangeOfTheSurroundSetting) {
    start();
    const int pair = create3dSound(loop, 1.0f, 1.0f);
    SOUND_SURROUND = false;
    // Made in surround, the sound must give back both its channels although the setting now says
    // one.
    destroy3dSound(pair);
    EXPECT_EQ(busyChannels(), 0);

    const int first = create3dSound(once, 1.0f, 1.0f);
    SOUND_SURROUND = true;
    EXPECT_EQ(create3dSound(loop, 1.0f, 1.0f), kNoChannel);  // the lowest free channel is odd

    SOUND_SURROUND = false;
    const int second = create3dSound(once, 1.0f, 1.0f);
    SOUND_SURROUND = true;
    // The first sound stood alone beside the second. Destroying it in surround must not take the
    // neighbour along, nor may the new pair seize the neighbour's channel.
    destroy3dSound(first);
    destroy3dSound(create3dSound(loop, 1.0f, 1.0f));
    EXPECT_EQ(fxChannels[second], &once);
    EXPECT_TRUE(isRunning(second));
}

TEST_F(Audio, PlacesASoundRoundTheCamera) {
    start();
    SOUND_VOLUME = 1.0f;
    const int channel = create3dSound(loop, 1.5f, 4.0f);
    const struct {
        RwV3d position;
        // For pan and span 64 is the centre. Pan rises to the right and span rises ahead.
        int input, pan, span;
    } cases[] = {
        {{0, 0, 0}, 0, 64, 64},      // at the camera
        {{-2, 0, 0}, 0, 117, 64},    // to the right of the screen
        {{4, 0, 0}, -43, 10, 64},    // to the left, at half level
        {{0, 0, 1}, 0, 64, 117},     // ahead
        {{0, 0, -1}, -371, 64, 10},  // behind: equal levels also set the loudness
    };
    for (const auto& [position, input, pan, span] : cases) {
        update3dSound(channel, position);
        const MIXSettings mix = mixOf(channel);
        EXPECT_EQ(mix.input, input) << position.x << ' ' << position.z;
        EXPECT_EQ(mix.pan, pan) << position.x << ' ' << position.z;
        EXPECT_NEAR(mix.span, span, 1) << position.x << ' ' << position.z;
    }
    SOUND_STEREO = false;
    update3dSound(channel, {4, 0, 0});
    EXPECT_EQ(mixOf(channel).pan, 64);
    EXPECT_EQ(mixOf(channel).input, -43);
}

TEST_F(Audio, PitchChangesHowSoonASampleEnds) {
    start();
    const int channel = create3dSound(once, 1.0f, 1.0f);
    // At a quarter of the pitch the sample lasts four times as long: still heard after 10 frames
    // and gone by the 13th, where at full pitch it is gone by the 4th.
    updateSoundPitch2(channel, {}, once.pitch / 4, 1.0f);
    EXPECT_TRUE(isHeardAfter(10));
    EXPECT_FALSE(isHeardAfter(3));
}

TEST_F(Audio, ObjectsCarrySoundsInRangeAndLeaveThemBehind) {
    start();
    Instance* object = instanceAt(init_inst({}, kUntyped, InstanceKind::Code, nullptr));
    // The range includes its edge: at 5.0 the sound starts, at 4.0 it keeps channel 0, and at 5.1
    // it is dropped.
    for (const float distance : {5.0f, 4.0f, 5.1f}) {
        object->camDist = distance;
        makeSound(object, kSoundWindLoop, 5.0f, 1.0f, 1.0f);
        EXPECT_EQ(object->sound3d, distance <= 5.0f ? 0 : kNoChannel);
    }

    destroySoundDelay(object, 3, kSoundWindLoop, 1.0f, 1.0f);
    destroySoundDelay(object, 3, kSoundRockHit, 1.0f, 1.0f);  // not loaded
    del_inst(object);
    for (int frame = 0; frame < 3; ++frame) {
        // Two channels are one surround pair, from the loaded sample alone. It stays for three
        // frames although its object is deleted.
        EXPECT_EQ(busyChannels(), 2);
        update_objects();
        delete_objects();
    }
    EXPECT_EQ(busyChannels(), 0);
}

TEST_F(Audio, AudioMemoryIsAStackOfAtMost511Blocks) {
    start();
    const std::uint8_t data[64]{};
    const std::uint32_t base = ARGetBaseAddress();
    AM2Init(base, 64);
    EXPECT_EQ(AM2PushData(data, 1), base);
    // Blocks round up to 32 bytes: the first push leaves 32 of the 64, and 33 bytes need 64.
    // Unrounded, 1 + 33 would have fitted.
    EXPECT_EQ(AM2PushData(data, 33), 0u);

    AM2Init(base, 1 << 20);
    EXPECT_EQ(AM2GetZeroBuffer(), base);
    // The zero buffer takes the first 256 bytes and counts as a block, so 510 more make 511. They
    // end 16576 bytes into a mebibyte, so the next push fails for the count and not for room.
    for (std::uint32_t i = 0; i < 510; ++i) ASSERT_EQ(AM2PushData(data, 1), base + 256 + 32 * i);
    EXPECT_EQ(AM2PushData(data, 1), 0u);
}

TEST_F(Audio, MusicComesFromTheLevelsFolderOneTrackAtATime) {
    disc.writeLoose("models/music2/TUNE.ADP", std::string(3200, '\0'));
    start();
    level = 8;
    initBGM("tune");
    level = 9;
    // A track is already playing, so this call changes nothing, though level 9 by itself would
    // take the tune from music2.
    initBGM("tune");
    EXPECT_EQ(DTKGetCurrentTrack()->path, "models/music/TUNE.ADP");
    EXPECT_EQ(DTKGetState(), DTKState::Run);
    EXPECT_EQ(DTKGetVolume().left, 125);
    setBGMVolume(20000);
    // At the scale where 8000 gives 125, a 64th, 20000 would give 312, so it stops at 255.
    EXPECT_EQ(DTKGetVolume().right, 255);

    closeBGM();
    EXPECT_EQ(DTKGetCurrentTrack(), nullptr);
    initBGMSilent("tune");
    EXPECT_EQ(DTKGetCurrentTrack()->path, "models/music2/TUNE.ADP");
    EXPECT_EQ(DTKGetVolume().left, 0);
}

TEST_F(Audio, DialogueDucksMusicAndEffectsAndGivesThemBack) {
    start();
    for (const bool talking : {true, false}) {
        CHAR_FLAG = talking;
        const int music = talking ? 800 : 8000;
        const float effects = talking ? FX_ORIGINAL_VOLUME / 10 : FX_ORIGINAL_VOLUME;
        for (int frame = 1; frame <= 60; ++frame) {
            runFrames(1);
            // Music moves by 128 a frame: 7200 / 128 is 56.25, so the 57th step reaches the
            // target. Comparing the two truths also catches a fade that arrives early.
            EXPECT_EQ(MUSIC_VOLUME == music, frame >= 57) << frame;
            EXPECT_EQ(SOUND_VOLUME == effects, frame >= 37) << frame;
        }
    }
}

TEST_F(Audio, NeitherAnInfoBoxNorTheStoryTextDucks) {
    start();
    MENU_FLAG = INFO_FLAG = INTRO_TEXT = true;
    cinematic = 1.0f;
    runFrames(1);
    INTRO_TEXT = false;
    // Once the story text is gone the music still holds for 138 frames, and the 139th takes the
    // first step of 128.
    runFrames(138);
    EXPECT_EQ(MUSIC_VOLUME, 8000);
    runFrames(1);
    EXPECT_EQ(MUSIC_VOLUME, 8000 - 128);
}

TEST_F(Audio, ThePauseMenuSilencesAllButItsOwnSounds) {
    start();
    level = 1;
    initBGM("tune");
    const int ambience = create3dSound(loop, 1.0f, 1.0f);
    updateSound(ambience);
    runFrames(1);

    PAUSE_MENU_FLAG = PAD_EVENT_SCROLL = inSoundMenu = true;
    runFrames(8);
    EXPECT_EQ(mixOf(ambience).input, -700);
    EXPECT_EQ(DTKGetVolume().left, 0);
    // The ambience holds channels 0 and 1, so the next pair starts at 2.
    EXPECT_EQ(mixOf(2).input, -1);  // the slider's test sound
    EXPECT_EQ(mixOf(MENU_SOUND_CHANNEL).input, -286);

    inSoundMenu = false;
    inMusicMenu = true;
    runFrames(42);
    EXPECT_EQ(DTKGetVolume().left, 125);
    EXPECT_EQ(busyChannels(), 4);
    runFrames(1);
    EXPECT_EQ(busyChannels(), 2);
}

TEST_F(Audio, MenuSoundsTakeTurns) {
    start();
    // start() loads nothing for cancel, so it borrows the sample of scroll.
    sounds[kSoundMenuCancel] = once;
    PAD_EVENT_SCROLL = PAD_EVENT_CANCEL = true;
    // Both events are raised at once but share a channel: scroll plays first and cancel replaces
    // it a frame later, so one pair stays busy.
    for (const SoundId expected : {kSoundMenuScroll, kSoundMenuCancel}) {
        runFrames(1);
        EXPECT_EQ(fxChannels[MENU_SOUND_CHANNEL], &sounds[expected]);
        EXPECT_EQ(busyChannels(), 2);
    }
}

}  // namespace
