/*
 * Plays generated movies through the whole player and checks the picture, the sound and the number
 * of retraces taken. The decoders are tested alone first, then playMPEG() with good, skipped,
 * damaged and interrupted movies, and then the player's own calls in and out of order. playMPEG()
 * goes through a fixed list of movies, so a test chooses what is shown by the files it puts on the
 * disc. Two small text outputs are checked at the end.
 */
#include "frame/movies/movies.h"

#include <gmock/gmock.h>

#include "frame/console_font.h"
#include "frame/debug_text.h"
#include "frame/movies/player.h"
#include "platform/console/demo_display.h"
#include "platform/console/thp.h"
#include "support/console_fixture.h"
#include "support/test_media.h"

using testing::ElementsAre;

namespace {

constexpr std::size_t kFirstFrame = 96;

class Movies : public ConsoleFixture {
protected:
    void putMovie(const std::string& name, const Bytes& file) { put("disc/models/movies/" + name + ".thp", file); }

    // Returns the retraces taken: one for each picture, and one to find each movie's end.
    int play(const std::function<void(int)>& afterRetrace = {}) {
        // The arena is put back afterwards, so that several plays in one test do not add up their
        // memory. The hook is removed because it refers to this call's local variables.
        std::byte* lo = OSGetArenaLo();
        int retraces = 0;
        consoleSetRetraceHook([&] {
            ++retraces;
            if (afterRetrace) afterRetrace(retraces);
        });
        playMPEG();
        consoleSetRetraceHook({});
        OSSetArenaLo(lo);
        return retraces - 1;
    }
};

std::vector<int> pixel(const Screenshot& shot, int x, int y) {
    const auto at = shot.rgb.begin() + 3 * (y * shot.width + x);
    return {at, at + 3};
}

// Writes the word with its highest byte first and returns a changed copy, so one good movie can
// serve for many kinds of damage.
Bytes withWord(Bytes file, std::size_t offset, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) file[offset + i] = word >> (24 - 8 * i);
    return file;
}

TEST(MovieDecoding, AgreesWithFfmpeg) {
    const Bytes file = testMovie(64, 48, 30, true);
    ByteReader in(file);
    // Skips two words of the frame to reach the sizes of picture and sound, whose data follow in
    // that order.
    in.seek(kFirstFrame + 8);
    const std::uint32_t pictureSize = in.u32(), soundSize = in.u32();
    const ByteView picture = in.bytes(pictureSize), sound = in.bytes(soundSize);

    Bytes y(64 * 48), u(32 * 24), v(32 * 24);
    ASSERT_TRUE(THPVideoDecode(picture, {64, 48, y, u, v}));
    // The colour planes have half the width and height, so (20, 10) there is the same spot as (40,
    // 20) in the brightness.
    EXPECT_NEAR(y[64 * 20 + 40], 109, 1);
    EXPECT_NEAR(u[32 * 10 + 20], 65, 1);
    EXPECT_NEAR(v[32 * 10 + 20], 162, 1);
    EXPECT_FALSE(THPVideoDecode(picture, {32, 48, y, u, v}));
    EXPECT_FALSE(THPVideoDecode(picture.first(pictureSize - 40), {64, 48, y, u, v}));

    Samples samples(2 * 546);
    ASSERT_EQ(THPAudioDecode(samples, sound), 546);
    // Left and right alternate, so these are pairs 100 to 102.
    EXPECT_THAT(std::span(samples).subspan(200, 6), ElementsAre(11314, 5657, 10295, 6652, 9200, 7391));
    EXPECT_FALSE(THPAudioDecode(std::span(samples).first(2 * 545), sound));
    EXPECT_FALSE(THPAudioDecode(samples, sound.first(soundSize - 1)));
}

TEST_F(Movies, ShowOnePictureARetraceCentredAndEndInBlack) {
    start(true);
    putMovie("qvg", testMovie(64, 48, 30, false));
    Screenshot shot;
    EXPECT_EQ(play([&](int retrace) {
                  if (retrace == 21) shot = consoleReadPicture();
              }),
              31);

    // Centred on 640 by 480, the picture starts at (640 - 64) / 2 = 288 and (480 - 48) / 2 = 216.
    // The black pixels below lie one column left of it and one row under it, since 216 + 48 = 264.
    const std::vector<int> inside = pixel(shot, 288 + 48, 216 + 12);
    EXPECT_NEAR(inside[0], 191, 5);
    EXPECT_NEAR(inside[1], 63, 5);
    EXPECT_NEAR(inside[2], 19 * 8, 4);
    EXPECT_THAT(pixel(shot, 287, 240), ElementsAre(0, 0, 0));
    EXPECT_THAT(pixel(shot, 320, 264), ElementsAre(0, 0, 0));
    EXPECT_THAT(pixel(consoleReadPicture(), 320, 240), ElementsAre(0, 0, 0));
}

TEST_F(Movies, SoundKeepsUpWithoutAGap) {
    putMovie("legal", testMovie(16, 16, 200, true));
    Recording sound;
    // Records retraces 11 to 190, which leaves out the start and the end. A gap would show as a
    // wrong amplitude or as a large step between neighbouring samples.
    EXPECT_EQ(play([&](int retrace) {
                  if (retrace > 10 && retrace <= 190) sound.addLastFrame();
              }),
              201);
    EXPECT_NEAR(frequency(sound.left), 440, 1);
    EXPECT_NEAR(frequency(sound.right), 1000, 1);
    EXPECT_NEAR(amplitude(sound.left), 16000, 50);
    EXPECT_LT(largestStep(sound.left), 1000);
    EXPECT_EQ(amplitude(listen(2).left), 0);
}

TEST_F(Movies, OnlyAFreshAAfterTenPassesSkipsAndNeverTheLegalNotice) {
    struct Case {
        const char* movie;
        std::uint16_t button;
        int pressedOnPass, passes;
    };
    // A full run is 20 pictures and one pass to find the end. Pressed on pass 11, A ends the movie
    // there. Pressed on pass 10 it comes too early, and as it stays down it is not fresh later
    // either. START does not skip, nor does A on the legal notice.
    for (const Case& c : {Case{"tamble", kPADButtonA, 11, 11}, Case{"tamble", kPADButtonA, 10, 21},
                          Case{"qrv", kPADButtonStart, 11, 21}, Case{"legal", kPADButtonA, 11, 21}}) {
        std::filesystem::remove_all(root / "disc/models");
        putMovie(c.movie, testMovie(16, 16, 20, true));
        const auto press = [&](int retrace) {
            if (retrace + 1 == c.pressedOnPass) consoleSetPad({c.button});
        };
        EXPECT_EQ(play(press), c.passes) << c.movie << " " << c.pressedOnPass;
        // Without this the next case would begin with the button already down, and its press would
        // not be a fresh one.
        consoleSetPad({});
    }
}

TEST_F(Movies, ADamagedOneIsNamedOnceAndTheNextStillPlays) {
    const Bytes good = testMovie(16, 16, 14, true);
    // The number is how many passes the damaged movie takes: 0 if it is refused before its first
    // picture, otherwise up to and including the pass that fails. Without its last byte the file
    // still shows 13 pictures and stops on the fourteenth.
    const std::pair<Bytes, int> damaged[] = {
        {withWord(good, 0, 0), 0},                      // magic
        {withWord(good, 8, 0xFFFFFFF0), 0},             // largest frame
        {withWord(good, 12, 100), 1},                   // largest sound
        {withWord(good, 32, 0xFFFFFFF0), 0},            // component block
        {withWord(good, 48, 17), 0},                    // components
        {withWord(good, 52, 0x0002FFFF), 0},            // component type
        {withWord(good, 68, 656), 0},                   // width
        {withWord(good, 68, 32), 1},                    // not the pictures' width
        {withWord(good, kFirstFrame, 1 << 20), 0},      // next frame's size
        {withWord(good, kFirstFrame + 8, 1 << 20), 1},  // picture's size
        {Bytes(good.begin(), good.end() - 1), 14},
        {Bytes(good.begin(), good.begin() + 40), 0},
    };
    putMovie("qrv", testMovie(16, 16, 3, false));
    for (const auto& [file, passes] : damaged) {
        putMovie("legal", file);
        testing::internal::CaptureStderr();
        const int made = play();
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("dorrel: models/movies/legal.thp: [^\n]*\n"
                                          "dorrel: models/movies/tamble.thp: cannot be opened\n"
                                          "dorrel: models/movies/qvg.thp: cannot be opened\n"));
        // The intact movie adds its 3 pictures and the pass that finds its end.
        EXPECT_EQ(made, passes + 4);
    }
}

TEST_F(Movies, AnOpenCoverHoldsThePictureOnAMessage) {
    start(true);
    putMovie("legal", testMovie(16, 16, 20, true));
    Screenshot shot;
    // The drive is away from retrace 5 to 15, which adds the 10. The shot is taken while it is
    // busy again, to show that the message stays until the drive is ready.
    const int passes = play([&](int retrace) {
        if (retrace == 5) consoleSetDriveState(DriveState::CoverOpen);
        if (retrace == 10) consoleSetDriveState(DriveState::Busy);
        if (retrace == 14) shot = consoleReadPicture();
        if (retrace == 15) consoleSetDriveState(DriveState::Ready);
    });
    EXPECT_EQ(passes, 21 + 10 - 1);  // the first pass afterwards has no retrace to wait for
    // The bar of the T of "THE DISC COVER IS OPEN.", in column 9 of row 13.
    EXPECT_THAT(pixel(shot, 9 * 16 + 2, 13 * 16), ElementsAre(191, 191, 191));
    EXPECT_THAT(pixel(shot, 8 * 16 + 2, 13 * 16), ElementsAre(0, 0, 0));
}

TEST_F(Movies, ThePlayerLoopsAndInsistsOnItsOrder) {
    putMovie("legal", testMovie(16, 16, 3, false));
    DEMOInit(GXNtsc480Int);
    EXPECT_FALSE(THPSimpleOpen("models/movies/legal.thp"));
    ASSERT_TRUE(THPSimpleInit(0) && THPSimpleOpen("models/movies/legal.thp"));
    ASSERT_TRUE(THPSimpleSetBuffer(OSAllocFromHeap(OSGetCurrentHeap(), THPSimpleCalcNeedMemory())));
    ASSERT_TRUE(THPSimplePreLoad(true));
    EXPECT_EQ(THPSimpleDrawCurrentFrame(GXNtsc480Int, 0, 0, 16, 16), kNoMovieFrame);
    // Looping over 3 pictures, the 25 decodes give 0, 1, 2, 0 and so on. The rectangle reaches
    // past the left, right and bottom edges, so drawing has to clip it.
    for (int i = 0; i < 25; ++i) {
        ASSERT_EQ(THPSimpleDecode(), THPDecodeResult::Done);
        EXPECT_EQ(THPSimpleDrawCurrentFrame(GXNtsc480Int, -20, 470, 700, 64), i % 3);
    }
    THPSimpleAudioStart();
    // Loading cannot stop while the sound runs, and the movie cannot be closed before loading has
    // stopped.
    EXPECT_FALSE(THPSimpleLoadStop());
    THPSimpleAudioStop();
    EXPECT_FALSE(THPSimpleClose());
    EXPECT_TRUE(THPSimpleLoadStop() && THPSimpleClose());
    THPSimpleQuit();
}

TEST(ConsoleFont, DoublesEachPixelAndStaysOnTheScreen) {
    Bytes screen(2 * 32 * 16);
    XFONTInit(32, screen.size());
    XFONTSetFrameBuffer(screen.data());
    XFONTClearScreen(XFontColour::Black);
    XFONTSetFgColor(XFontColour::Red);
    XFont font{};
    font['A' - 32] = {0x87000000};

    XFONTputString(0, 0,
                   "\xE9"
                   "AAA",
                   font);  // a blank, then one that fits and two that do not
    // One text starts far to the left and runs past the right edge, the other lies above the
    // screen; neither may leave a mark.
    XFONTPrintf(-400, 1, "%999s", "long");
    XFONTPrintf(0, -1, "above");
    // A row is 64 bytes and a character 32, so the second character starts at 32, and at 96 one
    // row further down. Four bytes hold two pixels, which is one font pixel doubled.
    for (std::size_t at = 0; at < screen.size(); at += 4) {
        const Bytes pair(&screen[at], &screen[at] + 4);
        EXPECT_EQ(pair, at == 32 || at == 96 ? Bytes({65, 100, 65, 212}) : Bytes({16, 128, 16, 128})) << at;
    }
    // The buffer belongs to this test, so the font must let go of it before it is destroyed.
    XFONTSetFrameBuffer(nullptr);
}

// 200 bytes, one of them for the end mark.
TEST(DebugText, IsCutToItsBuffer) { EXPECT_EQ(std::string(setDebugText("%999s", "")).size(), 199); }

}  // namespace
