// Saving and loading in the real game, with good cards and bad.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/sound.h"
#include "frontend/quest_progress.h"
#include "frontend/save/memory_card.h"
#include "frontend/save/save_format.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/card_message.h"
#include "frontend/settings.h"
#include "fx/pickups/gems.h"
#include "roads/legs/village.h"
#include "support/other_process.h"

namespace {

// The values run in the order in which Down visits the rows, because pauseOn takes the difference
// between two of them as a number of presses. A row put in or moved here has to match the menu.
enum PauseRow { kContinue, kQuit, kLoad, kSave, kSubtitles, kSound, kMusic };

// Works the pause menu and the card screens, always on slot A and file 1.
class Player : public Road {
public:
    using Road::Road;

    // The cursor stays where it was left.
    void pauseOn(PauseRow row) {
        // The flag tells whether the menu is already up, so a second call in a row moves the
        // cursor without another Start.
        if (!PAUSE_MENU_FLAG) tap(kPADButtonStart);
        // At most one of the two loops runs. From kContinue (0) to kSave (3) there are three
        // presses of Down, and from kSave to kLoad (2) one press of Up.
        for (; row_ < row; ++row_) tap(kPADButtonDown);
        for (; row_ > row; --row_) tap(kPADButtonUp);
    }

    // Forgets the last message before waiting, or one left by an earlier screen would pass at
    // once. The game must therefore set the message after this call to be seen.
    bool sees(CardMessage message) {
        shownCardMessage = CardMessage::None;
        return waitUntil([=] { return shownCardMessage == message; }, 60);
    }

    // Needs the cursor on a load or save row. The first A opens the slot screen, the second takes
    // the slot under the cursor, and the long wait lets the listing finish before more buttons are
    // pressed.
    void listFiles() {
        tap(kPADButtonA);
        wait(5);
        tap(kPADButtonA);
        EXPECT_TRUE(sees(CardMessage::Checking));
        wait(120);
    }

    // These end with YES just answered.
    void confirmFile() {
        listFiles();
        // One A takes the file under the cursor, the other answers the question about it.
        tap(kPADButtonA);
        tap(kPADButtonA);
    }
    // Returns while the card work is still to come, so that a test can watch its messages or break
    // the card in the middle of it.
    void begin(PauseRow loadOrSave) {
        pauseOn(loadOrSave);
        confirmFile();
    }

    // Goes back to the pause menu whether or not the save was written, so the next pauseOn starts
    // from the same screen either way.
    bool save() {
        begin(kSave);
        const bool written = sees(CardMessage::Written);
        backToPause();
        return written;
    }

    void backToPause() {
        // The flag is looked at before each press, since B on the pause menu itself would cancel
        // that too.
        for (int presses = 0; presses < 4 && !PAUSE_MENU_FLAG; ++presses) tap(kPADButtonB);
        EXPECT_TRUE(PAUSE_MENU_FLAG);
    }

    bool startInVillage() { return newGame() && enterLevel(kKnightsLevel) && readOn(); }

    // Brings the hero to the spot first and gives the gem time to run. Only x and z are compared,
    // and exactly, so a position that went through a text file has to come back without rounding.
    bool seesGemAt(const RwV3d& pos) {
        place(pos + kAxisY);
        wait(10);
        for (const Instance* gem : objectsRunning(gemCode)) {
            if (gem->pos.x == pos.x && gem->pos.z == pos.z) return true;
        }
        return false;
    }

    // Returns where it lay.
    RwV3d takeGem() {
        const bool found = waitUntil([] { return objectRunning(gemCode) != nullptr; }, 60);
        EXPECT_TRUE(found);
        // The position is copied before the touch, as the gem may be gone after it. With no gem
        // found the test has already failed, and the zero position only keeps a null pointer from
        // being followed.
        const RwV3d pos = found ? objectRunning(gemCode)->pos : RwV3d{};
        const int before = dorrelStats.totalGems;
        touch(pos);
        EXPECT_GT(dorrelStats.totalGems, before);
        return pos;
    }

private:
    // Follows the game's cursor by counting and never reads it, so presses of Up and Down on the
    // pause menu should go through pauseOn.
    int row_ = kContinue;
};

std::string filePath() { return consoleCardFilePath(kCardSlotA, "DORREL SAVE 1"); }

Bytes readFile() {
    std::ifstream in(filePath(), std::ios::binary);
    // Skips the card's own header, so offsets into the result count from the start of the game's
    // data. A file that cannot be opened gives no bytes.
    in.seekg(kCardFileHeaderSize);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const Bytes& contents) {
    // Opening for reading as well as writing keeps the old contents. With out alone the file would
    // be cut to nothing and lose the header that is skipped here.
    std::fstream out(filePath(), std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(kCardFileHeaderSize);
    for (const std::uint8_t byte : contents) out.put(static_cast<char>(byte));
}

std::uint32_t wordAt(const Bytes& file, int offset) { return ByteReader(ByteView(file).subspan(offset)).u32(); }

// -1 when the file does not load.
int livesOnCard() {
    MemCardGames table;
    SaveRecord record;
    listMemCardGames(kCardSlotA, 0, table);
    return loadMemCardGame(table[1], record) == CardResult::Ok ? record.lives : -1;
}

TEST(SaveRoads, ANewGameIsWrittenToAnEmptyCard) {
    Player player;
    ASSERT_TRUE(player.newGame());
    const PlayerStats& stats = dorrelStats;
    EXPECT_EQ((std::array{level, stats.lives, stats.health, stats.comet, stats.power}),
              (std::array{16, 3, 100, 360, 3}));
    ASSERT_TRUE(player.readOn());
    ASSERT_TRUE(player.save());

    const Bytes file = readFile();
    ASSERT_EQ(file.size(), 24576u);
    EXPECT_EQ(wordAt(file, 5316), 16u);
    EXPECT_EQ(wordAt(file, 5320), 1u);
    // The checksum stands right before the bytes it covers: 5184 + 4 = 5188. They end at 5188 +
    // 11568 = 16756, so the two words checked above are covered as well.
    EXPECT_EQ(wordAt(file, 5184), saveChecksum(ByteView(file).subspan(5188, 11568)));
}

void playAndSave(const DriverOptions& options, const std::string& notePath) {
    Player player(options);
    ASSERT_TRUE(player.startInVillage());
    const RwV3d gem = player.takeGem();
    // The other process shares no memory with this one, so the position travels in a file. Nine
    // digits are enough for a float to be read back exactly.
    std::ofstream(notePath) << std::setprecision(9) << gem.x << ' ' << gem.y << ' ' << gem.z;
    ASSERT_NO_FATAL_FAILURE(playVillage(player));
    // The sliders go opposite ways, sound down and music up, so values swapped between them would
    // show after the load.
    for (const PauseRow slider : {kSound, kMusic}) {
        player.pauseOn(slider);
        player.hold(slider == kSound ? kPADButtonLeft : kPADButtonRight);
        player.wait(20);
        player.letGo();
        player.wait(2);
    }
    ASSERT_TRUE(player.save());
}

void loadAndLook(const DriverOptions& options, const std::string& notePath) {
    Player player(options);
    ASSERT_TRUE(player.title());
    player.wait(120);
    // The title has a menu of its own, so begin, which works the pause menu, is of no use here.
    player.tap(kPADButtonDown);
    player.confirmFile();
    ASSERT_TRUE(player.sees(CardMessage::Read));
    ASSERT_TRUE(player.arriveIn(kKnightsLevel));
    ASSERT_TRUE(player.readOn());

    EXPECT_TRUE(isQuestDone(kQuestArmour));
    EXPECT_EQ(dorrelPuzzles.armourPieces, 5);
    EXPECT_EQ(dorrelPuzzles.medievalQuestsDone, 1);
    EXPECT_EQ(spos_offset, 140);
    EXPECT_EQ(mpos_offset, 120);
    EXPECT_EQ(FX_ORIGINAL_VOLUME, 0.7f);

    RwV3d gem;
    ASSERT_TRUE(std::ifstream(notePath) >> gem.x >> gem.y >> gem.z);
    EXPECT_FALSE(player.seesGemAt(gem));
    // A gem missing from the spot could also mean a wrong position. With the marks cleared and the
    // level entered again it has to appear there, which leaves the mark as the cause.
    dorrelStats.gemTaken = {};
    ASSERT_TRUE(player.enterLevel(kKnightsLevel) && player.readOn());
    EXPECT_TRUE(player.seesGemAt(gem)) << "it was the mark that hid it";
}

TEST(SaveRoads, AQuestAGemAndTheSlidersOutlastTheProcess) {
    const DriverOptions options{.cardFolder = testing::TempDir() + "dorrel-saves-" + std::to_string(getpid())};
    const std::string notePath = options.cardFolder + "/gem.txt";
    // The load runs here, in a process whose globals never saw the play. A failed ASSERT in
    // loadAndLook returns only from that function, so the folder is still removed.
    if (passesInAnotherProcess([&] { playAndSave(options, notePath); })) loadAndLook(options, notePath);
    std::filesystem::remove_all(options.cardFolder);
}

TEST(SaveRoads, ALoadThatFailsChangesNothing) {
    Player player;
    ASSERT_TRUE(player.startInVillage());
    ASSERT_TRUE(player.save());
    const Bytes sound = readFile();
    Bytes flipped = sound;
    flipped[kSaveHeaderSize + 3000] ^= 1;
    SaveRecord wild = *decodeSaveFile(sound);
    // This record is encoded afresh and differs from the good save in its level alone, so it has
    // to be refused for what it says, not for a broken byte.
    wild.resumeLevel = kTitleLevel;

    // The running game is moved away from what was saved. If both were equal, a load that wrongly
    // took effect would go unnoticed.
    MAX_HEALTH = 110;
    dorrelStats.lives = 7;
    dorrelPuzzles.given = kQuestGold;
    const CarriedStats stats = dorrelStats;
    const QuestProgress quests = dorrelPuzzles;
    const SaveRecord record = dorrelSaveData;
    const auto expectNoChange = [&] {
        player.backToPause();
        EXPECT_TRUE(stats == dorrelStats && quests == dorrelPuzzles && record == dorrelSaveData);
        EXPECT_EQ((std::array{MAX_HEALTH, level, newlevel}), (std::array{110, kKnightsLevel, kNoLevel}));
    };

    player.begin(kLoad);
    ASSERT_TRUE(player.sees(CardMessage::Reading));
    // The card is pulled only once Reading has been shown, so the load is cut off midway and not
    // refused at the start.
    consoleSetCardModel(kCardSlotA, {.inserted = false});
    player.wait(60);
    expectNoChange();
    consoleSetCardModel(kCardSlotA, {});

    for (const Bytes& bad : {flipped, encodeSaveFile("DORREL SAVE 1", wild)}) {
        writeFile(bad);
        player.begin(kLoad);
        ASSERT_TRUE(player.sees(CardMessage::DamagedFile));
        player.look("load_damaged_file");
        // Down leaves the answer that deletes the file, so this A declines and the damaged bytes
        // must stay on the card.
        player.tap(kPADButtonDown);
        player.tap(kPADButtonA);
        expectNoChange();
        EXPECT_EQ(readFile(), bad);
    }

    player.begin(kLoad);
    ASSERT_TRUE(player.sees(CardMessage::DamagedFile));
    // Without the Down, A accepts, and the file left by the last round is deleted.
    player.tap(kPADButtonA);
    expectNoChange();
    EXPECT_FALSE(std::filesystem::exists(filePath()));
}

TEST(SaveRoads, WhicheverCardCallFailsTheVerdictIsTrueAndTheFileLoads) {
    using enum CardCall;
    Player player;
    ASSERT_TRUE(player.startInVillage());
    ASSERT_TRUE(player.save());

    // Counts on the calls being numbered from 0 without gaps and on Unmount being the last.
    for (int number = 0; number <= static_cast<int>(Unmount); ++number) {
        SCOPED_TRACE("call " + std::to_string(number));
        const auto call = static_cast<CardCall>(number);
        const bool needed = call == Probe || call == Mount || call == FreeBlocks || call == GetStatus ||
                            call == SetStatus || call == Create || call == Write || call == Commit;
        const int oldLives = livesOnCard();
        // Makes the new save differ from the one on the card. If the card holds 3 and the game now
        // has 4, a needed call that fails must leave 3, and one that can be spared must leave 4.
        ++dorrelStats.lives;
        player.begin(kSave);
        // The fault is set after the file was listed and confirmed, so it meets the save and not
        // the listing.
        consoleFailCardCall(kCardSlotA, call, CARDResult::IoError);
        EXPECT_TRUE(player.sees(needed ? CardMessage::OverwriteFailed : CardMessage::Written));
        // livesOnCard uses the card as well, so the fault has to go first.
        consoleClearCardFaults();
        player.backToPause();
        EXPECT_EQ(livesOnCard(), needed ? oldLives : dorrelStats.lives);
    }
}

TEST(SaveRoads, ListingAFileDoesNotHideTheGemsThatItTook) {
    Player player;
    ASSERT_TRUE(player.startInVillage());
    const RwV3d gem = objectRunning(gemCode)->pos;
    SaveRecord other = resumableSnapshot();
    other.gemTaken[kKnightsLevel].fill(kMarkTaken);
    MemCardGame file;
    ASSERT_EQ(saveMemCardGame(file, saveFileName(1), other), CardResult::Ok);

    for (const PauseRow screen : {kSave, kLoad}) {
        // Far above, the gem stops running. On the way back it starts anew and looks at the marks
        // again, which is when marks taken over from the listed file would hide it.
        player.place(gem + kAxisY * 20.0f);
        ASSERT_TRUE(player.waitUntil([] { return !objectRunning(gemCode); }, 10));
        player.pauseOn(screen);
        player.listFiles();
        player.backToPause();
        player.tap(kPADButtonStart);
        EXPECT_TRUE(player.seesGemAt(gem));
    }
}

}  // namespace
