// From the power switch to a level and back: the card check, the title, its demo, and what stops and starts the frame.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "frame/archive.h"
#include "frame/clock.h"
#include "frame/demo.h"
#include "frame/level_request.h"
#include "frame/main/loading_screen.h"
#include "frame/music.h"
#include "frame/rumble.h"
#include "frame/sound.h"
#include "frontend/screen_flags.h"
#include "fx/shots/spirit_blast.h"
#include "hero/hero.h"
#include "platform/console/tracks.h"
#include "script/generic/screen_fade.h"
#include "support/road.h"

namespace {

constexpr int kMostMovieFrames = 3000;
constexpr int kDemoFrames = 1800;
constexpr int kMostLoadFrames = 60;

int musicVolume() { return DTKGetVolume().left; }

// Runs to the first frame shown after the movies: the card check's first turn, or else the title's first frame.
bool watchMovies(Road& road) {
    return road.waitUntil([] { return level == kTitleLevel; }, kMostMovieFrames);
}

// all_of is true for an empty range, so a picture that was never taken has to be ruled out first.
// A channel value of 1 still passes as black.
bool isBlack(const Screenshot& picture) {
    return !picture.rgb.empty() && std::ranges::all_of(picture.rgb, [](int channel) { return channel <= 1; });
}

// To the demo's first frame.
bool waitForDemo(Road& road) {
    // Playing alone is too early: it is already set while framecnt is still 0. The limit of 3600
    // frames covers the title's own wait of 1801 and the loading after it.
    return road.waitUntil([] { return demo.playState == DemoPlayState::Playing && framecnt == 1; }, 2 * kDemoFrames);
}

TEST(Roads, BootWithoutACard) {
    Road road({.makeCard = false});
    ASSERT_TRUE(watchMovies(road));
    const long firstTurn = road.shownFrames();
    // Lets go of A so that the release is seen on the given turn, with firstTurn as turn 1. For
    // turn 10 it waits 8 frames, which leads to turn 9, and the frame after the release is the
    // tenth. The later call subtracts the frames already shown, so both are counted from the same
    // start.
    const auto releaseAOnTurn = [&](int turn) {
        road.hold(kPADButtonA);
        road.wait(static_cast<int>(firstTurn + turn - 2 - road.shownFrames()));
        // The card check runs before the frame counter starts, which tells it apart from the title
        // at framecnt 1.
        EXPECT_EQ(framecnt, 0);
        road.look("card_check");
        road.release(kPADButtonA);
        road.wait(1);
    };
    releaseAOnTurn(10);
    releaseAOnTurn(40);

    EXPECT_TRUE(MAIN_MENU_FLAG);
    EXPECT_EQ(CurrentTime, 16u);
    EXPECT_EQ(framecnt, 1);
    ASSERT_NE(DTKGetCurrentTrack(), nullptr);
    EXPECT_EQ(trackName, "models/music2/HOUSE.ADP");
    EXPECT_EQ(musicVolume(), 125);
}

TEST(Roads, BootWithACardInSlotB) {
    Road road({.makeCard = false});
    // With a card in the second slot the title's first frame comes straight after the movies,
    // where without any card framecnt would still be 0.
    std::filesystem::create_directory(road.cardFolder() + "/b");
    ASSERT_TRUE(watchMovies(road));
    EXPECT_EQ(framecnt, 1);
}

TEST(Roads, StartGameSwitchesInTheFrameOfTheRelease) {
    Road road({.draw = true});
    ASSERT_TRUE(road.title());
    road.hold(kPADButtonA);
    road.wait(2);
    road.release(kPADButtonA);
    road.wait(1);
    const int switchFrame = framecnt;

    // Two runs of five black pictures are expected: one before the hero exists and one after the
    // level has been loaded. In the second run, frames with a file still on its way are passed
    // over and not counted.
    for (const bool loaded : {false, true}) {
        for (int blank = 0; blank < 5; ++blank) {
            road.wait(1);
            ASSERT_TRUE(road.waitUntil([&] { return !loaded || !fileCallback; }, kMostLoadFrames));
            EXPECT_EQ(dorrelInst != nullptr, loaded);
            EXPECT_TRUE(isBlack(road.picture()));
        }
    }
    // None of the blank frames may count as a game frame; the counter goes on only with the first
    // real one.
    EXPECT_EQ(framecnt, switchFrame);
    EXPECT_THAT((std::array{level, oldlevel, newlevel}), testing::ElementsAre(kHouseLevel, kTitleLevel, kNoLevel));
    EXPECT_EQ(g_levelChanged, 0);
    EXPECT_EQ(loading, 0);
    road.wait(1);
    EXPECT_EQ(framecnt, switchFrame + 1);
}

TEST(Roads, EveryLevelFillsTheLoadingBar) {
    Road road;
    for (int wanted = kFirstLevel; wanted <= kLastLevel; ++wanted) {
        ASSERT_TRUE(road.enterLevel(wanted));
        // levelSizes holds an estimate, so a quarter either way is allowed: a real total of 4000
        // accepts 3000 to 5000.
        EXPECT_NEAR(levelSizes[wanted], fileTotalSize, fileTotalSize / 4) << "level " << wanted;
    }
}

// What two runs of the demo are compared by. The comparison is exact, floats included, so a replay
// that drifts even slightly fails.
struct DemoOutcome {
    RwV3d heroPos;
    int gems = 0;
    std::set<int> shots;  // by serial

    bool operator==(const DemoOutcome&) const = default;
};

// From the demo's first frame to its last but one.
DemoOutcome watchDemo(Road& road) {
    DemoOutcome outcome;
    // Serials go on counting from one run to the next, so shots are noted relative to the hero's
    // serial to be comparable.
    const int firstSerial = dorrelInst->serial;
    // Stops one frame short of the end, while the hero and his gems are still there to be read.
    // The other two conditions keep it from hanging if the demo breaks off.
    while (framecnt < kDemoFrames - 1 && level != kTitleLevel && road.running()) {
        road.wait(1);
        if (framecnt % 150 == 0) road.look("demo" + std::to_string(framecnt));
        // A shot is seen in many frames, but the set keeps its serial once.
        if (const Instance* shot = objectRunning(spiritBlastCode)) outcome.shots.insert(shot->serial - firstSerial);
    }
    EXPECT_TRUE(heroIsFree());
    outcome.heroPos = dorrelInst->pos;
    outcome.gems = dorrelStats.totalGems;
    return outcome;
}

TEST(Roads, TheTitlePlaysADemo) {
    Road road;
    ASSERT_TRUE(road.title());
    // Switched on first, so that the demo's turning it off and the title's bringing it back can
    // both be seen.
    RUMBLE_ON = true;
    ASSERT_TRUE(road.waitUntil([] { return g_levelChanged == 1; }, 2 * kDemoFrames));
    EXPECT_EQ(framecnt, 1801);
    ASSERT_TRUE(road.waitUntil([] { return demo.playState == DemoPlayState::Playing; }, kMostLoadFrames));
    EXPECT_EQ(framecnt, 0);
    EXPECT_EQ(CurrentTime, 0u);
    ASSERT_TRUE(waitForDemo(road));
    EXPECT_FALSE(RUMBLE_ON);
    EXPECT_EQ(demo.caption, "DEMO\n");

    const DemoOutcome first = watchDemo(road);
    EXPECT_GE(first.gems, 5);
    EXPECT_GE(first.shots.size(), 3u);
    EXPECT_EQ(newlevel, kNoLevel);
    road.wait(2);
    EXPECT_EQ(framecnt, kDemoFrames);
    EXPECT_EQ(level, kTitleLevel);
    EXPECT_TRUE(RUMBLE_ON);
    EXPECT_EQ(dorrelStats.totalGems, 0);

    ASSERT_TRUE(waitForDemo(road));
    // The second showing must repeat the first in position, gems and shots.
    EXPECT_EQ(watchDemo(road), first);
}

TEST(Roads, AButtonEndsTheDemoAtOnce) {
    Road road;
    ASSERT_TRUE(road.title() && waitForDemo(road));
    road.wait(100);
    road.hold(kPADButtonB);
    road.wait(2);
    EXPECT_EQ(level, kTitleLevel);
    EXPECT_TRUE(MAIN_MENU_FLAG);
    EXPECT_EQ(demo.caption, "");
}

TEST(Roads, PullingTheControllerPausesAndHoldsALevelRequest) {
    Road road;
    ASSERT_TRUE(road.newGame() && road.readOn());
    ASSERT_TRUE(road.waitUntil([] { return musicVolume() == 125; }, 600));
    // The request counts down from 35 in game frames, so it should stand still both while the pad
    // is out and while the pause menu is up.
    requestLevelIn(kKnightsLevel, 35);
    const int stoppedAt = framecnt;
    road.plugPad(false);
    road.wait(50);
    road.look("unplugged");
    EXPECT_EQ(framecnt, stoppedAt);

    road.plugPad(true);
    ASSERT_TRUE(road.waitUntil([&] { return framecnt != stoppedAt; }, 2));
    EXPECT_TRUE(PAUSE_MENU_FLAG);
    EXPECT_TRUE(road.waitUntil([] { return musicVolume() == 0; }, 7));
    road.wait(60);
    // Sixty frames under the pause menu have not used up any of the countdown.
    EXPECT_EQ(g_levelChanged, 35);

    road.hold(kPADButtonStart);
    road.wait(2);
    road.release(kPADButtonStart);
    ASSERT_TRUE(road.waitUntil([] { return !PAUSE_MENU_FLAG; }, 2));
    const int resumedAt = framecnt;
    ASSERT_TRUE(road.waitUntil([] { return g_levelChanged == 27; }, 8));
    // At 27, eight of the 35 frames are gone and the fade has got to 250.
    EXPECT_EQ(getScreenFade(), 250);
    ASSERT_TRUE(road.waitUntil([] { return level == kKnightsLevel; }, 40));
    EXPECT_EQ(framecnt - resumedAt, 34);
}

TEST(Roads, ADialogueDucksMusicAndEffects) {
    Road road;
    ASSERT_TRUE(road.newGame() && road.readOn());
    ASSERT_TRUE(road.waitUntil([] { return MUSIC_VOLUME == 8000 && SOUND_VOLUME == 0.8f; }, 600));
    const Instance* nimsy = objectNamed("nimsy");
    const RwV3d head = nimsy->pos + RwV3d{0.0f, 0.05f, 0.0f};
    road.aim(head + RwV3d{0.0f, 0.0f, 0.3f}, head);
    ASSERT_TRUE(road.waitUntil([] { return MUSIC_VOLUME < 8000; }, 120));
    // The wait ends on the first frame with the music below 8000, so the one before it was the
    // last at full volume. Both fades are timed from there.
    const int lastLoudFrame = framecnt - 1;

    ASSERT_TRUE(road.waitUntil([] { return SOUND_VOLUME == 0.8f / 10; }, 100));
    // The effects are down to a tenth after 37 frames and the music after 57, so the two must be
    // awaited in this order.
    EXPECT_EQ(framecnt - lastLoudFrame, 37);
    ASSERT_TRUE(road.waitUntil([] { return MUSIC_VOLUME == 800; }, 100));
    EXPECT_EQ(framecnt - lastLoudFrame, 57);
    EXPECT_TRUE(CHAR_FLAG);
    // The track volume is the music volume divided by 64 in whole numbers: 8000 gives the usual
    // 125, and 800 gives 12.
    EXPECT_EQ(musicVolume(), 800 / 64);
}

}  // namespace
