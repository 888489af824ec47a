// The title, options, pause, journal, credits and game-over screens, and the disc check.
#include "frame/cheats.h"
#include "frame/music.h"
#include "frame/random.h"
#include "frame/sound.h"
#include "frontend/front_end_fixture.h"
#include "frontend/quest_progress.h"
#include "frontend/screens/credit_roll.h"
#include "frontend/screens/disc_error.h"
#include "frontend/screens/journal_pages.h"
#include "frontend/screens/screens.h"
#include "frontend/settings.h"
#include "frontend/text.h"
#include "platform/console/windowless.h"
#include "world/cutscene/timeline.h"

namespace {

using testing::ElementsAre;

class Title : public FrontEnd {
protected:
    // The base SetUp calls this before it mounts the disc, so a demo added any later would not be
    // on it. The 2 and the 7 in the names come back in newlevel.
    void addFiles() override {
        disc.add("demo_lv02_000.dat", "x");
        disc.add("demo_lv07_000.dat", "x");
    }

    void SetUp() override {
        // This comes first because the base sets level to kKnightsLevel, which would overwrite
        // kTitleLevel.
        FrontEnd::SetUp();
        randInit(kRandTableSize);
        level = kTitleLevel;
        MAIN_MENU_FLAG = true;
    }

    static void openOptions() {
        tap(kPadUp);
        tap(kPadA);
        ASSERT_TRUE(OPTION_MENU_FLAG);
    }
};

TEST_F(Title, StartsANewGameButNotWhileACodeIsEntered) {
    dorCht.listening = true;
    tap(kPadA);
    EXPECT_EQ(g_levelChanged, 0);
    dorCht.listening = false;
    tap(kPadStart);
    EXPECT_EQ(newlevel, kHouseLevel);
    EXPECT_EQ(g_levelChanged, 1);
    EXPECT_FALSE(MAIN_MENU_FLAG);
}

TEST_F(Title, TheHiddenSwitchAddsTheLevelSelect) {
    // The three buttons have to be down in the same frame, which three taps in a row would not do.
    hold(kPadL | kPadR | kPadX, 1);
    ASSERT_TRUE(CHEAT_ON);
    tap(kPadUp);
    tap(kPadLeft, 2);
    tap(kPadA);
    EXPECT_EQ(newlevel, kFinalBattleLevel);
}

TEST_F(Title, ShowsEveryDemoOnceBeforeAnyAgain) {
    std::vector<int> shown;
    for (int i = 0; i < 2; ++i) {
        // Z after 1000 idle frames starts the wait again: the demo still takes its full 1800
        // frames, where about 800 would otherwise be left.
        run(1000);
        hold(kPadZ, 1);
        EXPECT_EQ(runUntil([] { return !MAIN_MENU_FLAG; }), 1800);
        EXPECT_FALSE(RUMBLE_ON);
        shown.push_back(newlevel);
        menuQuitGame();
        EXPECT_TRUE(RUMBLE_ON && QUIT_GAME && MAIN_MENU_FLAG);
    }
    EXPECT_THAT(shown, testing::UnorderedElementsAre(2, 7));
}

TEST_F(Title, OptionsAreDroppedByBAndKeptByBack) {
    // Expects the cursor on the sound row and leaves it six rows lower, after 2 + 1 + 1 + 2 Downs.
    const auto changeEverything = [] {
        tap(kPadRight);  // mono
        tap(kPadDown, 2);
        tap(kPadLeft);  // no subtitles
        tap(kPadDown);
        hold(kPadRight, 100);
        tap(kPadDown);
        // Ten held frames take the music from 8000 to 7200, so one frame is worth 80.
        hold(kPadLeft, 10);
        tap(kPadDown, 2);
        tap(kPadRight);  // hard
        EXPECT_FALSE(SOUND_STEREO || SOUND_SURROUND || SUBTITLES);
        EXPECT_EQ(OSGetSoundMode(), kSoundModeMono);
        EXPECT_EQ(SOUND_VOLUME, 1.0f);
        EXPECT_EQ(MUSIC_VOLUME, 7200);
    };
    openOptions();
    tap(kPadDown);
    changeEverything();
    tap(kPadB);
    EXPECT_TRUE(MAIN_MENU_FLAG && SOUND_STEREO && SOUND_SURROUND && SUBTITLES && !HARD_DIFFICULTY);
    EXPECT_EQ(OSGetSoundMode(), kSoundModeStereo);
    EXPECT_EQ(SOUND_VOLUME, 0.8f);
    EXPECT_EQ(MUSIC_VOLUME, 8000);

    tap(kPadA);
    // The screen opens again on the row where it was left, so six Ups undo the helper's six Downs.
    tap(kPadUp, 6);
    changeEverything();
    tap(kPadDown, 2);
    tap(kPadA);
    EXPECT_TRUE(MAIN_MENU_FLAG && defaultDifficulty);
    EXPECT_EQ(dorrelSaveData.maxPower, 2);
    // This holds slider steps and not the volume: 7200 / 80 = 90.
    EXPECT_EQ(defaultBGMVol, 90);
}

TEST_F(Title, TheControllerScreenKeepsOnlyAnAcceptedLayout) {
    openOptions();
    tap(kPadA);
    tap(kPadRight, 5);
    tap(kPadA);
    EXPECT_EQ(g_currentControlConfig, kConfigYBoost);
    tap(kPadA);
    tap(kPadLeft);
    tap(kPadB);
    EXPECT_EQ(g_currentControlConfig, kConfigYBoost);
    EXPECT_EQ(shownController, 3);
}

class Pause : public FrontEnd {
protected:
    void SetUp() override {
        FrontEnd::SetUp();
        PAUSE_MENU_FLAG = true;
    }

    // From CONTINUE.
    static void choose(int rowsDown) {
        tap(kPadDown, rowsDown);
        tap(kPadA);
    }
};

TEST_F(Pause, BPutsTheSettingsBackAndStartKeepsThem) {
    tap(kPadDown, 6);
    // The order of the rounds matters. Twenty frames add 20 * 80 = 1600: B drops them and returns
    // to 8000, START keeps 9600, and the last B returns to 9600, which START has made the value to
    // go back to. The cursor stays on the music row between rounds.
    for (const auto& [button, volume] : {std::pair{kPadB, 8000}, {kPadStart, 9600}, {kPadB, 9600}}) {
        PAUSE_MENU_FLAG = true;
        hold(kPadRight, 20);
        tap(button);
        EXPECT_FALSE(PAUSE_MENU_FLAG || inMusicMenu);
        EXPECT_EQ(BGM_ORIGINAL_VOL, volume);
    }
}

TEST_F(Pause, SwitchingRumbleOnBuzzesForHalfASecond) {
    tap(kPadUp);
    tap(kPadLeft);
    hold(kPadLeft, 2);
    EXPECT_TRUE(consoleMotorRunning());
    EXPECT_EQ(runUntil([] { return !consoleMotorRunning(); }), 30);
}

TEST_F(Pause, ExitLevelAsksFirstAndLeadsToTheWorldsHub) {
    for (const auto& [from, to] : {std::pair{1, 16}, {4, 1}, {11, 6}, {13, 12}, {9, 16}}) {
        level = from;
        newlevel = kNoLevel;
        PAUSE_MENU_FLAG = true;
        choose(7);
        // START leaves the question open, and the A after it takes NO, the answer that the cursor
        // starts on.
        tap(kPadStart);
        tap(kPadA);  // NO
        EXPECT_EQ(newlevel, kNoLevel);
        tap(kPadA);
        choose(1);
        EXPECT_EQ(newlevel, to);
    }
}

TEST_F(Pause, DisabledRowsAreSkippedAndRefuseA) {
    tap(kPadDown, 3);
    cinematic = 10.0f;
    tap(kPadA);
    EXPECT_FALSE(SAVE_MENU_FLAG);
    tap(kPadUp);
    // With CONTINUE as row 0, the Up went from row 3 past 2 and 1 to 0. Four Downs now stop at 4,
    // 5, 6 and 8, as the exit in row 7 is passed over.
    choose(4);  // over QUIT, LOAD, SAVE and EXIT
    EXPECT_TRUE(JOURNAL_MENU_FLAG);
}

TEST_F(Pause, QuittingStartsOver) {
    dorrelPuzzles.done = kQuestArmour;
    choose(1);
    choose(1);
    EXPECT_TRUE(QUIT_GAME && MAIN_MENU_FLAG && !PAUSE_MENU_FLAG);
    EXPECT_EQ(newlevel, kTitleLevel);
    EXPECT_EQ(dorrelPuzzles, QuestProgress{});
}

TEST_F(Pause, TheJournalPagesOnlyThroughVisitedLevels) {
    const auto turns = [](PadButton button) {
        PAD_EVENT_SCROLL = false;
        hold(button, 1);
        return PAD_EVENT_SCROLL;
    };
    level = kSpiritTestsLevel;
    dorrelStats.levelVisited[kSpiritTestsLevel] = dorrelStats.levelVisited[kTowerLevel] = 1;
    choose(8);
    tap(kPadA);
    ASSERT_TRUE(JOURNAL_MENU_FLAG) << "A is ignored at first";

    EXPECT_FALSE(turns(kPadRight));
    EXPECT_TRUE(turns(kPadLeft));
    // With the frame of the Left press, 64 frames have gone by and the slide still refuses a
    // press. The last Right comes two frames after the refused one and is taken.
    run(63);
    EXPECT_FALSE(turns(kPadRight)) << "still sliding";
    EXPECT_FALSE(turns(kPadLeft)) << "the house has not been visited";
    EXPECT_TRUE(turns(kPadRight));
    tap(kPadA);
    EXPECT_TRUE(PAUSE_MENU_FLAG && !JOURNAL_MENU_FLAG);
}

TEST(Journal, KeepsAQuestSecretUntilItIsGiven) {
    dorrelStats.levelGems[kKnightsLevel] = 7;
    EXPECT_THAT(readJournalPage(1).lines, ElementsAre("? ? ?", "? ? ?", "? ? ?", "GEMS COLLECTED: 7/414"));
    // The gold quest is done but was not given, so being done is not enough to reveal a line. The
    // archers' quest is given but not done, and shows its count.
    dorrelPuzzles = {.done = kQuestGold | kQuestSpiritTests,
                     .given = kQuestArchers | kQuestSpiritTests,
                     .archersDefeated = 3,
                     .medievalQuestsDone = 1};
    EXPECT_THAT(readJournalPage(1).lines,
                ElementsAre("? ? ?", "ARCHERS DEFEATED: 3/8", "DRAGON'S KEYS: 1/4", testing::_));
    EXPECT_THAT(readJournalPage(getLevel(9)).lines, ElementsAre("FREE THE GUARDIAN: 1/1", "SPIRIT TESTS: 0/4", "", ""));
    for (int page = 0; page < kJournalPages; ++page) EXPECT_EQ(getLevel(getReverseLevel(page)), page);
}

TEST(Journal, EveryLineFitsItsPageInEveryLanguage) {
    // With every bit set no quest stays hidden behind question marks, and the counters are worked
    // out from done.
    dorrelPuzzles.done = dorrelPuzzles.given = -1;
    rebuildQuestCounters(dorrelPuzzles);
    dorrelStats.levelGems.fill(400);
    for (LANGUAGE = kLanguageEnglish; LANGUAGE <= kLanguageItalian; LANGUAGE <<= 1) {
        for (int page = 0; page < kJournalPages; ++page) {
            for (const std::string& line : readJournalPage(page).lines) {
                // The call returns the x where the centred line starts. With the middle at 320, a
                // start of 65 or more means a width of at most 510.
                EXPECT_GE(print_TextCentered({}, line, {}, 0.7f, 0.7f), 320 - 255) << line;
            }
        }
    }
}

using Endings = FrontEnd;

TEST_F(Endings, TheRollEndsByTheProgressMade) {
    const std::vector<CreditLine> plain = creditRoll(false);
    ASSERT_EQ(plain.size(), 1u + 143 + 2);
    EXPECT_EQ(plain[143].y, 6460);
    EXPECT_EQ(plain.back().y, 6560);
    EXPECT_EQ(creditRoll(true).back().text, "progress of 1%.");

    dorrelPuzzles = {.done = -1,
                     .medievalQuestsDone = 4,
                     .carnivalQuestsDone = 2,
                     .ringContestState = 3,
                     .factoryPowerOn = 1,
                     .houseStage = 4};
    dorrelStats.totalGems = 2341;
    EXPECT_EQ(creditRoll(true).back().text, "progress of 99%.");
    dorrelStats.totalGems = 3000;
    EXPECT_EQ(creditRoll(true).back().y, 7010);
    // creditRoll itself lowers a total above 2342, so building the roll changes the game's
    // records.
    EXPECT_EQ(dorrelStats.totalGems, 2342);
}

TEST_F(Endings, TheCreditsReturnToWhereTheyCameFrom) {
    EXTRA_OPTION_MENU_FLAG = true;
    tap(kPadA);
    EXPECT_FALSE(OPTION_MENU_FLAG);
    tap(kPadB);
    EXPECT_TRUE(OPTION_MENU_FLAG && !QUIT_GAME);

    OPTION_MENU_FLAG = false;
    CREDIT_MENU = true;
    EXPECT_EQ(runUntil([] { return !CREDIT_MENU; }), 16200);
    EXPECT_TRUE(MAIN_MENU_FLAG && QUIT_GAME && gActivePads[0]->playActive);
}

TEST_F(Endings, GameOverTakesItsFullTimeEveryTime) {
    // The second round would come out shorter if a timer were left over from the first.
    for (int i = 0; i < 2; ++i) {
        MAIN_MENU_FLAG = false;
        GAME_OVER_FLAG = true;
        dorrelStats.lives = 0;
        EXPECT_NEAR(runUntil([] { return !GAME_OVER_FLAG; }), 274 + 180 + 285, 2);
        EXPECT_EQ(newlevel, kTitleLevel);
        EXPECT_EQ(dorrelStats.lives, 3);
    }
}

using DiscCheck = FrontEnd;

TEST_F(DiscCheck, HoldsTheGameFromAnErrorUntilTheDriveIsReady) {
    int retraces = 0;
    // checkDiscError does not return while it waits, so the drive's state has to change from this
    // hook. Busy at the fifth retrace does not end the wait; Ready at the ninth does.
    consoleSetRetraceHook([&] {
        if (++retraces == 5) consoleSetDriveState(DriveState::Busy);
        if (retraces == 9) consoleSetDriveState(DriveState::Ready);
    });
    consoleSetDriveState(DriveState::Busy);
    checkDiscError();
    EXPECT_EQ(retraces, 0);
    consoleSetDriveState(DriveState::CoverOpen);
    checkDiscError();
    EXPECT_EQ(retraces, 9);
    // The hook refers to the local retraces, so it must be gone before the test returns.
    consoleSetRetraceHook({});
}

TEST_F(DiscCheck, TheResetButtonActsOnRelease) {
    // The exit code tells a hot reset, 42, from other shutdowns. The two calls with the button
    // held run in the test process itself and would end it if they got here; the last call runs in
    // the child that EXPECT_EXIT starts.
    consoleSetShutdownHook([](Shutdown how) { std::_Exit(how == Shutdown::HotReset ? 42 : 1); });
    consoleSetResetButton(true);
    checkReboot();
    checkReboot();
    consoleSetResetButton(false);
    EXPECT_EXIT(checkReboot(), testing::ExitedWithCode(42), "");
}

}  // namespace
