/*
 * Plays generated tones through the voice mixer and the track player, then measures what comes
 * out. play() takes the route a game would: it reads the sample file's header, copies the data to
 * audio memory, and sets up and starts a voice. The tests change mixer or voice settings and call
 * listen(), whose argument counts sixtieths of a second, then check amplitude, frequency or single
 * samples. The Tracks tests do the same with music files queued from the disc folder.
 */
#include <gmock/gmock.h>

#include "mkdisc/encode/sample_file.h"
#include "mkdisc/encode/track_file.h"
#include "platform/console/audio_memory.h"
#include "platform/console/tracks.h"
#include "platform/console/voices.h"
#include "support/console_fixture.h"
#include "support/test_media.h"

namespace {

// Panning keeps the power constant, so a centred tone of 16000 reaches each side at about 11314.
constexpr double kCentred = 16000 / std::numbers::sqrt2;

// Uploads a sample file and starts it on a voice, at full level in the centre.
AXVoice* play(const Bytes& file) {
    ByteReader in(file);
    in.seek(8);
    // Declarators are evaluated in order, as are the braced lists below, so the reads follow the
    // file's layout.
    const std::uint32_t loopStart = in.u32(), size = in.u32(), rate = in.u32(), loopEnd = in.u32(), end = in.u32();
    in.seek(48);
    AXAdpcm adpcm;
    for (auto& coefficient : adpcm.coefficients) coefficient = in.i16();
    adpcm.gain = in.u16();
    adpcm.start = {in.u16(), in.i16(), in.i16()};
    const AXAdpcmContext loop{in.u16(), in.i16(), in.i16()};
    EXPECT_EQ(file.size(), 96 + size);

    ARQRequest request;
    ARQPostRequest(request, 0, ARQDirection::MainToAudio, ARQPriority::High, &file[96], ARGetBaseAddress(), size,
                   nullptr);
    // Voice addresses count nibbles, two to a byte, while the copy above uses byte addresses.
    const std::uint32_t base = 2 * ARGetBaseAddress();
    // A file without a loop has no loop start below its loop end; its voice then runs to the end
    // of the data.
    const bool loops = loopStart < loopEnd;
    AXInit();
    // Without this callback the MIX settings would never reach the voice.
    AXRegisterCallback(MIXUpdateSettings);
    AXVoice* voice = AXAcquireVoice(15, nullptr, 0);
    MIXInitChannel(voice, kMIXModeNormal, 0, kMIXOff, kMIXOff, kMIXCentre, kMIXCentre, 0);
    // The last address is where playing starts: two nibbles in, past the header byte of the first
    // ADPCM frame.
    AXSetVoiceAddr(voice, {loops, base + loopStart, base + (loops ? loopEnd : end), base + 2});
    AXSetVoiceAdpcm(voice, adpcm);
    AXSetVoiceAdpcmLoop(voice, loop);
    // The ratio is 16.16 fixed point. The 64-bit product keeps rates of 65536 and above from
    // overflowing.
    AXSetVoiceSrc(voice, 65536ull * rate / kAXSampleRate);
    AXSetVoiceState(voice, AXVoiceState::Run);
    return voice;
}

// 600 Hz. Its loop is ten whole waves, and begins in the middle of an ADPCM frame.
AXVoice* playEndlessTone() { return play(encodeSampleFile(tone(600, 24000, 433), 24000, 33)); }

Recording settleAndListen() {
    // Dropped, so that the change to a new level is not measured with the level itself.
    listen(2);
    return listen(6);
}

TEST(Mixer, SetsLevelAndPan) {
    struct Case {
        int input, pan;
        double left, right;
    };
    AXVoice* voice = playEndlessTone();
    // Input is in tenths of a decibel: -200 is a tenth of the amplitude, and -60 gives 16000 *
    // 10^(-0.3) = 8019. Where 0 is expected the tolerance is 0 too, so that side must be fully
    // silent.
    for (const auto& c : {Case{0, 64, kCentred, kCentred}, Case{-200, 64, kCentred / 10, kCentred / 10},
                          Case{0, 0, 16000, 0}, Case{-60, 127, 0, 8019}, Case{kMIXOff, 64, 0, 0}}) {
        MIXSetInput(voice, c.input);
        MIXSetPan(voice, c.pan);
        const Recording sound = settleAndListen();
        EXPECT_NEAR(amplitude(sound.left), c.left, c.left / 100) << c.input << " " << c.pan;
        EXPECT_NEAR(amplitude(sound.right), c.right, c.right / 100) << c.input << " " << c.pan;
    }
}

TEST(Mixer, LoopsWithoutAClickAndFollowsTheRateRatio) {
    AXVoice* voice = playEndlessTone();
    listen(1);
    const Recording natural = listen(60);
    EXPECT_NEAR(frequency(natural.left), 600, 1);
    // A sine's steepest step between samples is amplitude * 2 * pi * frequency / sample rate. A
    // jump where the loop starts again would exceed that by more than the tenth allowed here.
    EXPECT_LT(largestStep(natural.left), 1.1 * kCentred * 2 * std::numbers::pi * 600 / kConsoleSampleRate);

    AXSetVoiceSrcRatio(voice, 1.5f);
    // The pitch follows the ratio: 1.5 is twice the ratio that play() set for this tone, so 600 Hz
    // becomes 1200.
    EXPECT_NEAR(frequency(listen(60).left), 1200, 1);
}

TEST(Mixer, AStoppedVoiceKeepsItsPlaceAndAFinishedOneStaysSilent) {
    AXVoice* voice = play(encodeSampleFile(tone(600, 24000, 3800), 24000));  // nine frames and a half
    listen(4);
    AXSetVoiceState(voice, AXVoiceState::Stop);
    // Twenty frames are longer than the rest of the sound, so a voice that moved on while stopped
    // would have nothing left to play below.
    EXPECT_EQ(amplitude(listen(20).left), 0);
    AXSetVoiceState(voice, AXVoiceState::Run);
    EXPECT_NEAR(amplitude(listen(5).left), kCentred, 200);
    // Nine frames have been heard, and this one uses up the remaining half. Starting the voice
    // again must not replay it.
    listen(1);
    AXSetVoiceState(voice, AXVoiceState::Run);
    EXPECT_EQ(amplitude(listen(2).left), 0);
}

TEST(Mixer, SurroundPutsTheRearOutOfPhaseAtTheSamePower) {
    AXVoice* voice = playEndlessTone();
    AXSetMode(AXMode::Surround);
    // Adding left and right shows their phase: equal signals double, opposite ones cancel. Each
    // side alone must stay at the centred level throughout.
    for (const auto& [span, sumLevel] : {std::pair{127, 2 * kCentred}, {64, 1.96 * kCentred}, {0, 0.0}}) {
        MIXSetSPan(voice, span);
        const Recording sound = settleAndListen();
        Samples sum = sound.left;
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += sound.right[i];
        EXPECT_NEAR(amplitude(sound.left), kCentred, 200) << span;
        EXPECT_NEAR(amplitude(sound.right), kCentred, 200) << span;
        EXPECT_NEAR(amplitude(sum), sumLevel, 300) << span;
    }

    OSSetSoundMode(kSoundModeMono);
    MIXSetPan(voice, 0);
    const Recording mono = settleAndListen();
    EXPECT_EQ(mono.left, mono.right);
    // Hard left would be 16000 on one side; mono shares it out as 8000 on both.
    EXPECT_NEAR(amplitude(mono.left), 8000, 200);
    // The sound mode belongs to the console and not to the voice, so later tests would inherit
    // mono.
    OSSetSoundMode(kSoundModeStereo);
}

TEST(Mixer, OnlyAHigherPriorityTakesAVoiceAway) {
    // Static, because the callback is a lambda without captures.
    static std::vector<std::uint32_t> dropped;
    AXInit();
    for (int i = 0; i < kAXMaxVoices; ++i) {
        ASSERT_TRUE(AXAcquireVoice(
            i == 7 ? 3 : 15, [](std::uint32_t word) { dropped.push_back(word); }, i));
    }
    EXPECT_TRUE(AXAcquireVoice(15, nullptr, 0));
    EXPECT_FALSE(AXAcquireVoice(15, nullptr, 0));
    EXPECT_TRUE(AXAcquireVoice(16, nullptr, 0));
    // Voice 7 had the lowest priority and goes first. After that each voice has priority 15, so
    // another 15 is refused, and 16 takes the one acquired earliest.
    EXPECT_THAT(dropped, testing::ElementsAre(7, 0));
}

TEST(Mixer, AVoiceThatLeavesAudioMemoryStops) {
    AXVoice* voice = playEndlessTone();
    // Starts 20 nibbles before the end of audio memory with an end address far beyond it.
    AXSetVoiceAddr(voice, {true, 0, 0xFFFFFFFF, 2 * kAudioMemorySize - 20});
    listen(1);
    EXPECT_EQ(AXGetVoiceState(voice), AXVoiceState::Stop);
}

class Tracks : public ConsoleFixture {
protected:
    void TearDown() override {
        // The player may still hold the address of the track member, so it is reset before the
        // fixture goes away.
        DTKInit();
        ConsoleFixture::TearDown();
    }

    void queueTrack(int pairs) {
        // Stored in upper case and queued in lower case, so queueing also relies on names ignoring
        // case.
        put("disc/music/TUNE.ADP", encodeTrackFile(twoTones(kTrackSampleRate, pairs)));
        AXInit();
        ASSERT_TRUE(DTKQueueTrack("music/tune.adp", track, 0, nullptr));
        DTKSetState(DTKState::Run);
    }

    DTKTrack track;
};

TEST_F(Tracks, DecodeAsFfmpegDoesAndEndWithTheFile) {
    queueTrack(48000);
    const Recording sound = listen(60);
    // Fixed reference samples from well inside the track. The two sides carry different tones, so
    // swapped channels would show.
    EXPECT_THAT(std::span(sound.left).subspan(1000, 3), testing::ElementsAre(13824, 14286, 14694));
    EXPECT_THAT(std::span(sound.right).subspan(1000, 3), testing::ElementsAre(-6908, -6318, -5677));
    EXPECT_NEAR(frequency(sound.left), 440, 1);
    EXPECT_NEAR(frequency(sound.right), 1000, 1);
    listen(1);
    EXPECT_EQ(DTKGetCurrentTrack(), nullptr);
    EXPECT_EQ(DTKGetState(), DTKState::Stop);
}

TEST_F(Tracks, RepeatAtTheirVolumeUntilFlushedAndWaitForTheDrive) {
    // 8400 pairs last about ten and a half frames, so sixty frames need several repeats.
    queueTrack(8400);
    DTKSetRepeatMode(DTKRepeat::Current);
    DTKSetVolume(51, 255);
    const Recording sound = listen(60);
    // 51 / 255 is a fifth, which turns 16000 into 3200; the right side stays at its full 8000.
    EXPECT_NEAR(amplitude(sound.left), 3200, 20);
    EXPECT_NEAR(amplitude(sound.right), 8000, 20);

    consoleSetDriveState(DriveState::CoverOpen);
    EXPECT_EQ(amplitude(listen(3).right), 0);
    consoleSetDriveState(DriveState::Ready);
    // The track carries on once the drive is ready, without being queued or started again.
    EXPECT_NEAR(amplitude(listen(3).right), 8000, 20);

    static bool flushed = false;
    DTKFlushTracks([] { flushed = true; });
    EXPECT_TRUE(flushed);
    EXPECT_EQ(amplitude(listen(1).right), 0);

    put("disc/empty.adp", {});
    EXPECT_FALSE(DTKQueueTrack("empty.adp", track, 0, nullptr));
    EXPECT_FALSE(DTKQueueTrack("missing.adp", track, 0, nullptr));
}

}  // namespace
