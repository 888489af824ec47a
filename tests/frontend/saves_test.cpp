// The save record, its file, the card layer and the two card screens.
#include <fstream>
#include <optional>
#include <utility>

#include "drive/driver.h"
#include "frame/sound.h"
#include "frontend/front_end_fixture.h"
#include "frontend/quest_progress.h"
#include "frontend/save/save_format.h"
#include "frontend/save/save_summary.h"
#include "frontend/screens/card_message.h"
#include "frontend/settings.h"
#include "frontend/text.h"
#include "platform/console/windowless.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame.h"
#include "platform/engine/texture.h"
#include "platform/report.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_lists.h"

namespace {

using enum CardResult;

// Eleven words make a header of 44 bytes, followed by 512 bytes of fill + 1 and then the image in
// fill. The two values differ so that a test can see which block landed where in a save file.
Bytes pictureFile(int imageSize, std::uint8_t fill) {
    ByteWriter out;
    for (const int word : {0x0020AF30, 1, 12, 20, 32, 0, 0, 44 + 512, 0, 0, 44}) out.i32(word);
    out.bytes(Bytes(512, fill + 1));
    out.bytes(Bytes(imageSize, fill));
    return out.take();
}

class Saves : public FrontEnd {
protected:
    void addFiles() override {
        disc.add("models/banner.tpl", pictureFile(3072, 0x10));
        disc.add("models/icon.tpl", pictureFile(1024, 0x20));
    }

    static SaveRecord recordIn(int resumeLevel) {
        // The snapshot is a record that loads, and resumeLevel then serves as a mark that tells
        // one stored file from another.
        SaveRecord record = resumableSnapshot();
        record.resumeLevel = resumeLevel;
        return record;
    }

    static MemCardGame entry(int number) {
        // The card is listed afresh on each call, so the entry shows what is stored now and not
        // what an earlier table said.
        MemCardGames table;
        EXPECT_EQ(listMemCardGames(kCardSlotA, 0, table), Ok);
        return table[number];
    }

    static void store(int number, const SaveRecord& record) {
        MemCardGame file = entry(number);
        ASSERT_EQ(saveMemCardGame(file, saveFileName(number), record), Ok);
    }

    // kNoLevel when it does not load.
    static int levelOnCard(int number) {
        SaveRecord record;
        return loadMemCardGame(entry(number), record) == Ok ? record.resumeLevel : kNoLevel;
    }

    static void damage(int number) {
        // Opened for reading and writing, the file is not cut short, so one byte of the record
        // changes and its checksum no longer fits. The stream's destructor writes the byte out
        // before the card is read again.
        std::fstream file(consoleCardFilePath(kCardSlotA, saveFileName(number)));
        file.seekp(kCardFileHeaderSize + kSaveHeaderSize + 3000).put('!');
    }

    static bool reaches(CardMessage message) {
        // Cleared first, so a message left from before does not count: the screen has to show it
        // again within the 200 frames.
        shownCardMessage = CardMessage::None;
        return runUntil([=] { return shownCardMessage == message; }, 200) >= 0;
    }

    // Chooses slot A and waits for the check.
    static void open(bool& screen) {
        PAUSE_MENU_FLAG = false;
        screen = true;
        run(5);
        tap(kPadA);
        run(121);
    }
};

int wordAt(const Bytes& file, int offset) { return ByteReader(ByteView(file).subspan(offset)).i32(); }

TEST_F(Saves, TheFileHasEveryFieldInItsPlace) {
    const std::string_view digits = "123456789";
    // This is the usual check string for a CRC. The reflected CRC-32 would give 0xCBF43926 for it,
    // so the expected value also pins the bit order.
    EXPECT_EQ(saveChecksum(Bytes(digits.begin(), digits.end())), 0xFC891918);

    level = kTowerLevel;
    g_currentControlConfig = kConfigYBoost;
    dorrelStats.bounceAmmo = 9;
    dorrelStats.levelGems[16] = dorrelStats.totalGems = 33;
    // The mark for level 16 is set on purpose although the file must hold 0 in its place: gems of
    // that level are not recorded one by one.
    dorrelStats.gemTaken[1][2] = dorrelStats.chestOpened[15][9] = dorrelStats.gemTaken[16][0] = kMarkTaken;
    dorrelStats.levelVisited[16] = 1;
    dorrelStats.hintsSeen = 0x801;
    dorrelPuzzles = {.done = 0x21,
                     .given = 0x23,
                     .medievalQuestsDone = 2,
                     .carnivalQuestsDone = 1,
                     .ringContestState = 3,
                     .factorySwitchMask = -5,
                     .factoryQuestsDone = 6,
                     .houseStage = 4};
    const SaveRecord record = resumableSnapshot();
    const Bytes file = encodeSaveFile("DORREL SAVE 4", record);

    ASSERT_EQ(file.size(), 24576u);
    // Offsets count from the record's start at 5188. A level has 156 gem marks and 10 chest marks,
    // so gemTaken[1][2] is word 156 + 2 = 158 of its table and chestOpened[15][9] is word 15 * 10
    // + 9 = 159. The last word, at 0x2D2C, ends the record at 0x2D30 = 11568 bytes.
    const std::pair<int, int> words[] = {
        {0x8, 50},
        {0xC, 3},
        {0x14, 100},
        {0x1C, 360},
        {0x24, 3},
        {0x34, 9},
        {0x78, 33},
        {0x7C, 33},
        {0x80, 3},
        {0x84, 10},
        {0x88, 2 << 24},
        {0x8C, 1},
        {0x98, 160},
        {0x9C, 100},
        {0xA0, 1},
        {0xA4, 0},
        {0xAC + 4 * 158, -1},
        {0xAC + 4 * 156 * 16, 0},
        {0x2A20 + 4 * 159, -1},
        {0x2D08, 1},
        {0x2D0C, 0x801},
        {0x2D10, 2},
        {0x2D14, 1},
        {0x2D18, 3},
        {0x2D1C, -5},
        {0x2D20, 6},
        {0x2D24, 4},
        {0x2D28, 0x21},
        {0x2D2C, 0x23},
    };
    for (const auto& [offset, value] : words) EXPECT_EQ(wordAt(file, 5188 + offset), value) << std::hex << offset;
    EXPECT_STREQ(reinterpret_cast<const char*>(&file[0]), "Dorrel Lantern Crossings\n");
    EXPECT_STREQ(reinterpret_cast<const char*>(&file[32]), "DORREL SAVE 4");
    // The pictures lie end to end: 64 + 3072 = 3136 for the banner's 512 bytes, 3648 for the icon,
    // 4672 for its 512 bytes, and 5184 for the checksum. The bytes picked are at the edges of
    // these blocks.
    EXPECT_EQ((Bytes{file[64], file[3135], file[3136], file[3648], file[4672], file[5183]}),
              (Bytes{0x10, 0x10, 0x11, 0x20, 0x21, 0x21}));
    // The checksum covers the record after it, and neither the texts nor the pictures before it.
    EXPECT_EQ(wordAt(file, 5184), static_cast<int>(saveChecksum(ByteView(file).subspan(5188, 11568))));
    EXPECT_EQ(decodeSaveFile(file), record);
    EXPECT_EQ(badFileReports(), 0);
}

TEST_F(Saves, OnlyWhatAGameCanWriteIsBelieved) {
    using Change = std::pair<int SaveRecord::*, int>;
    const auto loads = [](Change change) {
        // One field of a good record is changed before encoding, so the checksum fits and a
        // refusal can come only from the value.
        SaveRecord record = recordIn(1);
        record.*change.first = change.second;
        return decodeSaveFile(encodeSaveFile("", record)).has_value();
    };
    using R = SaveRecord;
    const Change refused[] = {{&R::resumeLevel, 0},    {&R::resumeLevel, 99},  {&R::maxHealth, 0},
                              {&R::maxComet, 0},       {&R::maxPower, 1},      {&R::power, 1 << 30},
                              {&R::selectedShot, 3},   {&R::musicSlider, 201}, {&R::houseStage, INT32_MAX},
                              {&R::hintsSeen, 0x1000}, {&R::houseStage, 5},    {&R::ringContestState, 4},
                              {&R::questsDone, -1},    {&R::lives, 0}};
    for (const Change& change : refused) EXPECT_FALSE(loads(change)) << change.second;
    // Odd values that still have to load. A total of 3000 gems passes here and is lowered by
    // creditRoll, and hintsSeen may be 0xFFFF although 0x1000 alone is refused.
    const Change allowed[] = {{&R::totalGems, 3000}, {&R::hintsSeen, 0xFFFF}, {&R::factorySwitchMask, -1}};
    for (const Change& change : allowed) EXPECT_TRUE(loads(change)) << change.second;
}

TEST_F(Saves, ALoadRebuildsCountersAndCommitsTheSettings) {
    // goldCoins and jackStage are progress within quests that are not done. They are gone after
    // the load, while the armour and the keys come back in full from their bits in done.
    dorrelPuzzles = {.done = kQuestArmour | kQuestKingKeys, .goldCoins = 4, .jackStage = 2};
    g_currentControlConfig = kConfigLBoost;
    SOUND_STEREO = SOUND_SURROUND = false;
    spos_offset = 50;
    MAX_HEALTH = 120;
    setSaveDataFromStat();

    revertAllSettings();
    setDorrelStatstoDefault();
    setDorrelStatFromSaveData();
    // Reverting goes back to the last committed settings. If the load had not committed its own,
    // this call would undo them and the checks below would fail.
    revertAllSettings();
    EXPECT_EQ(dorrelPuzzles, (QuestProgress{.done = 0x21, .armourPieces = 5, .kingKeys = 4}));
    EXPECT_EQ(MAX_HEALTH, 120);
    // The slider's 50 steps out of 200 give 0.25.
    EXPECT_EQ(SOUND_VOLUME, 0.25f);
    EXPECT_EQ(OSGetSoundMode(), kSoundModeMono);
    EXPECT_FALSE(stereoIndex || surroundIndex);
    EXPECT_EQ(defaultController, 2);
}

TEST_F(Saves, ADyingHeroIsStoredAlive) {
    dorrelStats.health = dorrelStats.lives = 0;
    const SaveRecord record = resumableSnapshot();
    EXPECT_EQ(record.health, 100);
    EXPECT_EQ(record.lives, 1);
    // The snapshot mends its own copy and leaves the running game's hero as he is.
    EXPECT_EQ(dorrelStats.health, 0);
}

TEST_F(Saves, EveryKindOfCardIsToldApart) {
    struct Case {
        CardCall call;
        CARDResult fault;
        CardResult check;
        CardResult listing;
    };
    // The check and the listing judge the same fault differently. A mount that ends in IoError is
    // Damaged to the check but IoError to the listing, and a busy probe stops the check while the
    // listing still succeeds.
    const Case cases[] = {
        {CardCall::Probe, CARDResult::Busy, NoCard, Ok},
        {CardCall::Mount, CARDResult::Encoding, Damaged, Damaged},
        {CardCall::Mount, CARDResult::IoError, Damaged, IoError},
        {CardCall::Mount, CARDResult::WrongDevice, NoCard, NotStandard},
        {CardCall::Mount, CARDResult::NoPermission, NoCard, MountFailed},
        {CardCall::GetStatus, CARDResult::IoError, Ok, IoError},
    };
    store(1, recordIn(2));
    MemCardGames table;
    for (const Case& each : cases) {
        consoleFailCardCall(kCardSlotA, each.call, each.fault);
        EXPECT_EQ(checkMemCard(kCardSlotA), each.check) << static_cast<int>(each.fault);
        EXPECT_EQ(listMemCardGames(kCardSlotA, 0, table), each.listing) << static_cast<int>(each.fault);
        consoleClearCardFaults();
    }

    consoleFailCardCall(kCardSlotA, CardCall::Mount, CARDResult::IoError);
    EXPECT_EQ(formatMemCard(kCardSlotA), FormatFailed);
    consoleClearCardFaults();
    consoleFailCardCall(kCardSlotA, CardCall::Mount, CARDResult::Broken);
    // The fault is not cleared by hand here, so levelOnCard has to succeed on the card as the
    // check left it, with the file still there.
    EXPECT_EQ(checkMemCard(kCardSlotA), Ok) << "repaired";
    EXPECT_EQ(levelOnCard(1), 2);

    // One file of 0x6000 bytes is already stored. A capacity of 2 * 0x6000 leaves exactly enough
    // for another, while 0x6000 + 0x4000 leaves 0x2000 too little. With maxFiles at 1 the stored
    // file takes the last entry.
    for (const auto& [model, result] : {std::pair{CardModel{.capacity = 2 * 0x6000}, Ok},
                                        {{.capacity = 0x6000 + 0x4000}, NoRoom},
                                        {{.maxFiles = 1}, NoRoom},
                                        {{.sectorSize = 4096}, NotStandard},
                                        {{.inserted = false}, NoCard}}) {
        consoleSetCardModel(kCardSlotA, model);
        EXPECT_EQ(checkMemCard(kCardSlotA), result);
    }
}

TEST_F(Saves, OnlyWellFormedNamesAreListed) {
    MemCardGame scratch;
    for (const char* name :
         {"DORREL SAVE 3", "DORREL SAVE 12", "DORREL SAVE 04", "DORREL SAVE 5 OF A VERY LONG ONE", "X"}) {
        ASSERT_EQ(saveMemCardGame(scratch, name, recordIn(1)), Ok);
    }
    // A name has to match as a whole: 12 must not count as file 1, 04 as file 4, or the long name
    // as file 5.
    for (int number = 0; number < 12; ++number) EXPECT_EQ(entry(number).empty, number != 3) << number;
}

TEST_F(Saves, AFullCardTakesAnOverwriteButNoNewFile) {
    store(1, recordIn(2));
    // The capacity shrinks to the one file already stored, so a second file has no room at all.
    consoleSetCardModel(kCardSlotA, {.capacity = 0x6000});
    open(SAVE_MENU_FLAG);
    tap(kPadRight);
    tap(kPadA);
    EXPECT_TRUE(reaches(CardMessage::TooFull));
    tap(kPadB);
    tap(kPadLeft);
    tap(kPadA, 2);
    EXPECT_TRUE(reaches(CardMessage::Written));
    EXPECT_EQ(levelOnCard(1), kKnightsLevel);
    // The screen's own table has to follow the write, without the card being chosen again.
    EXPECT_EQ(levelArray[1], kKnightsLevel);
}

TEST_F(Saves, WithEveryNumberInUseTheScreenSaysSoFirst) {
    for (int number = kFirstSaveFile; number <= kLastSaveFile; ++number) store(number, recordIn(number));
    // An unreadable file still uses up its number, so the screen must find no free one.
    damage(5);
    open(SAVE_MENU_FLAG);
    EXPECT_TRUE(reaches(CardMessage::AllFilesUsed));
    EXPECT_TRUE(saveUnreadable[5] && !saveUnreadable[6]);
    EXPECT_EQ(levelArray[6], 6);
    tap(kPadA, 2);
    EXPECT_TRUE(reaches(CardMessage::ConfirmOverwrite));
}

// Drawn with every glyph a solid square: what matters is where the list's lines start.
TEST_F(Saves, AFileThatCannotBeReadIsListedWithoutALevelOrProgress) {
    store(5, recordIn(kTowerLevel));
    store(6, recordIn(kTowerLevel));
    damage(5);
    MemCardGames table;
    ASSERT_EQ(listMemCardGames(kCardSlotA, 0, table), Ok);
    getSaveInfo(table);

    ASSERT_TRUE(consoleStartWindowless({.draw = true}));
    // A single white texel stands in for the font page, so a glyph fills its whole cell and a
    // line's first lit pixel is its left edge.
    sprites[kSpriteFontPage1] = RwTextureCreate("", {.width = 1, .height = 1, .pixels = {{255, 255, 255, 255}}});
    RwCamera* camera = RwCameraCreate();
    camera->frame = RwFrameCreate();
    // Where the line whose top is at `top` begins; -1 for none.
    const auto lineStart = [&](int number, int top) {
        // Each call starts from a black picture, so what an earlier call drew cannot be found. The
        // scan then runs along one row of pixels, 7 below the top of the line, reading the red of
        // each three-byte pixel.
        RwCameraClear(camera, {0, 0, 0, 255});
        EXPECT_TRUE(RwCameraBeginUpdate(camera));
        print_DorrelData(table, number);
        RwCameraEndUpdate(camera);
        const Screenshot shot = consoleReadPicture();
        for (int x = 0; x < shot.width; ++x) {
            if (shot.rgb.at(3 * ((top + 7) * shot.width + x)) > 50) return x;
        }
        return -1;
    };
    // A glyph is 14 pixels wide at this size, so a centred line starts 7 pixels left of 320 for
    // each character: 14 characters give 222, and the 19 below give 187.
    EXPECT_EQ(lineStart(6, 310), 320 - 7 * 14) << "WIZARDS' TOWER";
    EXPECT_GE(lineStart(6, 350), 0);
    EXPECT_EQ(lineStart(5, 310), 320 - 7 * 19) << "DATA CANNOT BE READ";
    EXPECT_EQ(lineStart(5, 350), -1);
    // The slot is emptied along with the texture, so later tests do not find a pointer to a
    // destroyed one.
    RwTextureDestroy(std::exchange(sprites[kSpriteFontPage1], nullptr));
    consoleStartWindowless({});
}

TEST_F(Saves, ACardPulledDuringASaveIsReported) {
    open(SAVE_MENU_FLAG);
    tap(kPadA, 2);
    // The two presses have started the save, so the card goes missing while it is under way.
    consoleSetCardModel(kCardSlotA, {.inserted = false});
    run(100);
    EXPECT_TRUE(reaches(CardMessage::WriteFailed));
    tap(kPadA);
    EXPECT_TRUE(reaches(CardMessage::NoCard));
    tap(kPadDown);
    tap(kPadA);
    EXPECT_TRUE(PAUSE_MENU_FLAG && !SAVE_MENU_FLAG);
}

// The card has taken the new file's draft when these go wrong: the older file of the number stays as it was.
TEST_F(Saves, ASaveThatFailsAfterTheCardTookItsFileKeepsTheOlderOne) {
    store(1, recordIn(2));
    const struct {
        std::optional<CardCall> fault;
        int resumeLevel;
    } kCases[] = {
        {std::nullopt, 0},  // a record that a load would refuse
        {CardCall::Write, kTowerLevel},
        {CardCall::SetStatus, kTowerLevel},
        {CardCall::Commit, kTowerLevel},
    };
    for (const auto& [fault, resumeLevel] : kCases) {
        SCOPED_TRACE(fault ? static_cast<int>(*fault) : -1);
        if (fault) consoleFailCardCall(kCardSlotA, *fault, CARDResult::IoError);
        // The fault is already set here and the listing must still succeed, so it is the save that
        // runs into it.
        MemCardGame file = entry(1);
        EXPECT_EQ(saveMemCardGame(file, saveFileName(1), recordIn(resumeLevel)), WriteFailed);
        consoleClearCardFaults();
        EXPECT_EQ(levelOnCard(1), 2);
    }
    // After the failed attempts an ordinary save must go through, so nothing they left behind may
    // stand in its way.
    store(1, recordIn(kTowerLevel));
    EXPECT_EQ(levelOnCard(1), kTowerLevel);
}

TEST_F(Saves, AForeignCardIsFormattedOnlyOnYes) {
    store(1, recordIn(2));
    consoleFailCardCall(kCardSlotA, CardCall::Mount, CARDResult::Encoding);
    open(SAVE_MENU_FLAG);
    EXPECT_TRUE(reaches(CardMessage::SaveForeignCard));
    tap(kPadA, 2);  // NO, and slot A again
    EXPECT_TRUE(reaches(CardMessage::SaveForeignCard));
    tap(kPadUp);
    tap(kPadA);
    EXPECT_TRUE(reaches(CardMessage::Formatted));
    // No one clears the fault by hand: the listing in entry succeeds because formatting has ended
    // it.
    EXPECT_TRUE(entry(1).empty);
}

TEST_F(Saves, AnUnreachableCardIsNeverOfferedForFormatting) {
    store(1, recordIn(2));
    consoleFailCardCall(kCardSlotA, CardCall::Mount, CARDResult::IoError);
    open(LOAD_MENU_FLAG);
    // These are the presses that answer YES on a foreign card. checkMemCard says Damaged in both
    // cases, so the screen has to tell an input error from a foreign encoding by other means, or
    // the file would be lost.
    tap(kPadUp);
    tap(kPadA);
    EXPECT_TRUE(reaches(CardMessage::UnusableCard));
    consoleClearCardFaults();
    EXPECT_EQ(levelOnCard(1), 2);
}

TEST_F(Saves, ALoadThatHasBeenReadStandsEvenIfTheCardIsPulled) {
    SaveRecord record = recordIn(kShipLevel);
    record.lives = 9;
    record.gemCounter = 40;
    store(2, record);
    open(LOAD_MENU_FLAG);
    tap(kPadA, 2);
    EXPECT_EQ(shownCardMessage, CardMessage::Checking) << "file 1 is free";
    tap(kPadRight);
    tap(kPadA, 2);
    // Once the flag is set the record is in memory. The screen stays for another 75 frames and
    // then asks for the level, with the card already out.
    ASSERT_EQ(runUntil([] { return GAME_HAS_LOADED; }), 15);
    consoleSetCardModel(kCardSlotA, {.inserted = false});
    EXPECT_EQ(runUntil([] { return !LOAD_MENU_FLAG; }), 15 + 60);
    EXPECT_EQ(newlevel, kShipLevel);
    EXPECT_EQ(g_levelChanged, 1);
    EXPECT_EQ(dorrelStats.lives, 9);
    // The record came with 40, but this counter is not carried over by a load.
    EXPECT_EQ(dorrelSaveData.gemCounter, 0);
}

TEST(CardMessages, OnTheSampleDiscFitTheirBox) {
    Driver driver;
    ASSERT_TRUE(driver.title());
    reloadCardMessages();
    ASSERT_EQ(g_memCardMsg.numLines(), 37);
    for (int number = 0; number < 37; ++number) {
        const std::string text = substitute(cardMessageText(number), {'A'});
        const bool aboveAnswers = (number >= 20 && number <= 22) || number == 32 || number == 36;
        // wrapText stops at the first colon, so one in the middle of a message would cut off the
        // rest.
        EXPECT_EQ(text.find(':'), text.size() - 1) << number;
        // Wrapping may use up to nine lines, so a message that is too long shows as too many lines
        // and is not cut to fit. Those with answers under them have room for two.
        EXPECT_LE(std::ssize(wrapText(text, 50, 9)), aboveAnswers ? 2 : 5) << number;
    }
}

using SavesWithoutPictures = FrontEnd;

TEST_F(SavesWithoutPictures, AreStillWrittenWithTheIconLookedForFirst) {
    MemCardGame file;
    SaveRecord loaded;
    testing::internal::CaptureStderr();
    EXPECT_EQ(saveMemCardGame(file, saveFileName(1), resumableSnapshot()), Ok);
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_EQ(loadMemCardGame(file, loaded), Ok);
    // One report for each picture that is not there; neither keeps the file from being written.
    EXPECT_EQ(badFileReports(), 2);
    const std::size_t icon = reports.find("models/icon.tpl");
    ASSERT_NE(icon, std::string::npos) << reports;
    EXPECT_LT(icon, reports.find("models/banner.tpl")) << reports;
}

// The pictures are looked for only once the card has taken the new file.
TEST_F(SavesWithoutPictures, AreNotLookedForWhenTheCardCannotTakeTheFile) {
    const struct {
        CardCall call;
        CardResult result;
    } kCases[] = {
        {CardCall::Mount, MountFailed},
        {CardCall::Create, WriteFailed},
        {CardCall::GetStatus, WriteFailed},
    };
    for (const auto& [call, result] : kCases) {
        SCOPED_TRACE(static_cast<int>(call));
        MemCardGame file;
        consoleFailCardCall(kCardSlotA, call, CARDResult::IoError);
        // The count runs on from case to case, so it is compared with its value just before the
        // save.
        const int reportsBefore = badFileReports();
        EXPECT_EQ(saveMemCardGame(file, saveFileName(1), resumableSnapshot()), result);
        EXPECT_EQ(badFileReports(), reportsBefore);
        EXPECT_TRUE(file.empty);
        consoleClearCardFaults();
    }
}

}  // namespace
