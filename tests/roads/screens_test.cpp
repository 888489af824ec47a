// A walk through the screens of the real game. With DORREL_SHOTS set it leaves a picture of each.
#include <gtest/gtest.h>

#include "frame/audio/channels.h"
#include "frame/cheats.h"
#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/pad.h"
#include "frontend/quest_progress.h"
#include "frontend/save/save_record.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/card_message.h"
#include "frontend/screens/journal_pages.h"
#include "platform/console/tracks.h"
#include "platform/console/voices.h"
#include "support/road.h"
#include "world/sound_controllers.h"

namespace {

// Rows are counted from where the cursor stands, not from the top, so each call depends on the
// ones before it. A negative count goes up, and 0 only presses A.
void choose(Road& road, int rowsDown) {
    for (; rowsDown > 0; --rowsDown) road.tap(kPADButtonDown);
    for (; rowsDown < 0; ++rowsDown) road.tap(kPADButtonUp);
    road.tap(kPADButtonA);
}

// The flag comes by reference and is read at the call. The picture is taken even when the flag is
// down, so a failure can be looked at.
void expectScreen(Road& road, const bool& flag, std::string_view picture) {
    EXPECT_TRUE(flag) << picture;
    road.look(picture);
}

TEST(ScreenRoads, TheTitleLeadsToEachOfItsScreensAndBack) {
    Road road;
    ASSERT_TRUE(road.title());
    road.wait(200);
    expectScreen(road, MAIN_MENU_FLAG, "title");

    choose(road, 1);
    road.wait(10);
    expectScreen(road, LOAD_MENU_FLAG, "load_slots");
    // Right moves to the other slot, which has to be without a card for the message below.
    road.tap(kPADButtonRight);
    road.tap(kPADButtonA);
    road.wait(125);
    EXPECT_EQ(shownCardMessage, CardMessage::NoCard);
    road.look("load_no_card");
    choose(road, 1);

    // The cursor still stands on the load row of the title, so one row down is the options.
    choose(road, 1);
    expectScreen(road, OPTION_MENU_FLAG, "options");
    choose(road, 0);
    for (const char* picture : {"controller_1", "controller_2", "controller_3"}) {
        expectScreen(road, CONTROLLER_MENU_FLAG, picture);
        road.tap(kPADButtonRight);
    }
    road.tap(kPADButtonB);
    choose(road, -2);
    road.wait(700);
    expectScreen(road, EXTRA_OPTION_MENU_FLAG, "credits");
    road.tap(kPADButtonB);
    choose(road, 1);

    road.tap(kPADButtonDown);
    // L and R stay down while X is tapped, so that the three reach the game together.
    road.hold(kPADButtonL | kPADButtonR);
    road.tap(kPADButtonX);
    expectScreen(road, CHEAT_ON, "level_select");
    road.letGo();
    road.tap(kPADButtonUp);
    // Without this step A would lead to kFirstLevel, as the end of the next test shows.
    road.tap(kPADButtonRight);
    road.tap(kPADButtonA);
    EXPECT_TRUE(road.arriveIn(kJesterLevel));
}

// The codes are kept in the game's own button bits, while tap wants those of the console. A code
// with a button other than these four fails the test, and the 0 returned then presses nothing.
unsigned consoleButton(std::uint32_t gameButton) {
    switch (gameButton) {
    case kPadA: return kPADButtonA;
    case kPadB: return kPADButtonB;
    case kPadX: return kPADButtonX;
    case kPadY: return kPADButtonY;
    }
    ADD_FAILURE() << "a code holds the button " << gameButton;
    return 0;
}

bool chimeIsSounding() {
    for (const Instance* sound : objectsRunning(soundFXCountUpdate)) {
        // A negative sound3d has no voice and must be passed over before it is used as an index.
        if (findRecord<CountedSound>(sound)->id != kSoundCheatAccepted || sound->sound3d < 0) continue;
        const AXVoice* voice = fxVoices[sound->sound3d];
        if (voice && AXGetVoiceState(voice) == AXVoiceState::Run) return true;
    }
    return false;
}

// Each code tapped in as a player would, on the first row and then on the level select. The entry closes on a code's
// last press, and nothing of that button's release may work the menu and switch the level under the chime; the level
// select takes A whether or not a code is being entered, so no code may hold it.
TEST(ScreenRoads, ACodeEnteredOnTheTitleLeavesTheTitleUpAndItsChimeSounding) {
    Road road;
    ASSERT_TRUE(road.title());
    road.wait(200);
    const auto enterEveryCode = [&](std::string_view row) {
        for (int cheat = 0; cheat < kCheatCount; ++cheat) {
            SCOPED_TRACE(std::string(row) + ", code " + std::to_string(cheat));
            road.hold(kPADButtonL | kPADButtonR | kPADButtonZ);
            // The codes may be tapped only once the entry listens. Before that the presses would
            // go to the menu.
            if (!road.waitUntil([] { return dorCht.listening; }, 200)) {
                ADD_FAILURE() << "the entry did not open";
                return;
            }
            road.letGo();
            road.wait(5);
            // In the second run the codes are already on from the first, and entering one again
            // need not leave it on. The check below therefore asks for a change only where the
            // code was off.
            const bool wasOn = dorCheat_get(static_cast<Cheat>(cheat));
            for (const std::uint32_t button : dorCht.codes[cheat]) {
                // Zeros are skipped, so a code can be shorter than the array that holds it.
                if (button != 0) road.tap(consoleButton(button));
            }
            EXPECT_TRUE(wasOn || dorCheat_get(static_cast<Cheat>(cheat)));
            road.wait(8);
            EXPECT_TRUE(chimeIsSounding());
            // Gives the last button's release time to do its harm before the title is checked.
            road.wait(60);
            EXPECT_TRUE(MAIN_MENU_FLAG);
            EXPECT_EQ(level, kTitleLevel);
            // Once the title is gone, the remaining codes would be played into a level. This
            // leaves only the lambda, so the test asks for failures itself after each run.
            if (!MAIN_MENU_FLAG || level != kTitleLevel) return;
        }
    };

    enterEveryCode("START GAME");
    // 0x3F is the lowest six bits, so after the first run six codes are on and no higher bit is
    // set.
    EXPECT_EQ(dorCht.enabled, 0x3Fu);
    if (testing::Test::HasFailure()) return;

    road.hold(kPADButtonL | kPADButtonR);
    road.tap(kPADButtonX);
    road.letGo();
    ASSERT_TRUE(CHEAT_ON);
    road.tap(kPADButtonUp);
    enterEveryCode("level select");
    if (testing::Test::HasFailure()) return;
    road.tap(kPADButtonA);  // the cursor stood on the level select all along
    EXPECT_TRUE(road.arriveIn(kFirstLevel));
}

TEST(ScreenRoads, ThePauseMenuLeadsToTheJournalAndOutOfTheLevel) {
    Road road;
    ASSERT_TRUE(road.newGame() && road.enterLevel(kKnightsLevel) && road.readOn());
    dorrelStats.levelVisited.fill(1);
    // All bits set, so that every quest counts as given while the journal is walked through.
    dorrelPuzzles.given = -1;
    road.tap(kPADButtonStart);
    expectScreen(road, PAUSE_MENU_FLAG, "pause");

    choose(road, -2);
    road.tap(kPADButtonLeft);
    // The number only names the picture. Which page is up is not checked, just that the journal
    // still is.
    for (int page = 0; page < kJournalPages; ++page) {
        road.wait(64);
        expectScreen(road, JOURNAL_MENU_FLAG, "journal_" + std::to_string(page));
        road.tap(kPADButtonRight);
    }
    road.tap(kPADButtonB);
    dorrelPuzzles.given = 0;

    // The question is asked on the pause screen itself, so its flag stays up. The next choose
    // moves within the question and answers it.
    choose(road, -1);
    expectScreen(road, PAUSE_MENU_FLAG, "pause_question");
    choose(road, -1);
    EXPECT_TRUE(road.arriveIn(kHouseLevel));
}

TEST(ScreenRoads, EachLevelHoldsTheGemsThatTheJournalPromises) {
    Road road;
    ASSERT_TRUE(road.newGame());
    int total = 0;
    for (int page = 0; page < kJournalPages; ++page) {
        // The line is read before its level is entered, so the promised number cannot come from
        // the gems counted there. Pages without such a line are passed over.
        const std::string line = readJournalPage(page).lines.back();
        if (line.empty()) continue;
        ASSERT_TRUE(road.enterLevel(getReverseLevel(page)));
        EXPECT_EQ(line, "GEMS COLLECTED: 0/" + std::to_string(MAX_NUM_OF_GEMS_PER_LEVEL)) << "level " << level;
        // Both counts may reach their limit but not pass it.
        EXPECT_LE(dorrelSaveData.gemCounter, kGemsPerLevel);
        EXPECT_LE(dorrelSaveData.chestCounter, kChestsPerLevel);
        total += MAX_NUM_OF_GEMS_PER_LEVEL;
    }
    EXPECT_EQ(total, 2342);
}

TEST(ScreenRoads, CancellingThePauseMenuBringsBackTheMusicAsItWas) {
    Road road;
    ASSERT_TRUE(road.newGame() && road.enterLevel(kKnightsLevel) && road.readOn());
    road.wait(300);
    const int volume = DTKGetVolume().left;
    road.tap(kPADButtonStart);
    // Six rows down is the music slider, the same row as kMusic in the save tests.
    choose(road, 6);
    road.hold(kPADButtonRight);
    road.wait(80);
    road.letGo();
    EXPECT_GT(DTKGetVolume().left, volume);
    road.tap(kPADButtonB);
    EXPECT_EQ(DTKGetVolume().left, volume);
}

TEST(ScreenRoads, DiscAndPadTroubleHoldTheGame) {
    Road road;
    ASSERT_TRUE(road.newGame() && road.enterLevel(kKnightsLevel) && road.readOn());
    // After 60 for the trouble to take hold, the game's frame count must stand still over 10 more.
    // It returns the count it stopped at, so the caller can tell when the game moves on.
    const auto expectHeld = [&](const std::string& picture) {
        road.wait(60);
        const int frame = framecnt;
        road.wait(10);
        EXPECT_EQ(framecnt, frame) << picture;
        road.look(picture);
        return frame;
    };

    using enum DriveState;
    for (const DriveState state : {CoverOpen, NoDisc, WrongDisc, Retry, FatalError}) {
        consoleSetDriveState(state);
        const int frame = expectHeld("disc_error_" + std::to_string(static_cast<int>(state)));
        consoleSetDriveState(Ready);
        EXPECT_TRUE(road.waitUntil([=] { return framecnt != frame; }, 5));
    }

    road.plugPad(false);
    expectHeld("pad_unplugged");
    // Plugging the pad in again does not throw the player straight back into play: the pause menu
    // has to come up.
    road.plugPad(true);
    EXPECT_TRUE(road.waitUntil([] { return PAUSE_MENU_FLAG; }, 60));
}

TEST(ScreenRoads, TheLastLifeEndsAtTheTitle) {
    Road road;
    ASSERT_TRUE(road.newGame() && road.enterLevel(kKnightsLevel) && road.readOn());
    dorrelStats.lives = 1;
    // Only the numbers are set. The game has to notice by itself that the last life is over.
    dorrelStats.health = 0;
    ASSERT_TRUE(road.waitUntil([] { return GAME_OVER_FLAG; }, 1000));
    road.wait(150);
    expectScreen(road, GAME_OVER_FLAG, "game_over");
    ASSERT_TRUE(road.arriveIn(kTitleLevel));
    EXPECT_TRUE(MAIN_MENU_FLAG);
    // Three lives are what a new game starts with, so nothing of the lost game is carried over.
    EXPECT_EQ(dorrelStats.lives, 3);
}

}  // namespace
