/*
 * Tests the disc drive, the host file calls and the memory cards against real folders below the
 * fixture's root. The drive tests open names, start reads and collect what the callback reports in
 * the shared results list. The card tests go through save() and load(): save() writes one byte
 * value into both the data and the file's status, and load() accepts a file only if the two agree,
 * which exposes a half-finished save. Faults come from injected errors, a file size limit, killed
 * processes and damaged files.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/console/fio.h"
#include "platform/console/video.h"
#include "support/console_fixture.h"

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

// ---- The drive and the host's files

using Drive = ConsoleFixture;

// Shared by the drive tests and never reset by the fixture, so each test that looks at it clears
// it first.
std::vector<std::int32_t> results;
void noteResult(std::int32_t result, DVDFileInfo&) { results.push_back(result); }

TEST_F(Drive, NamesIgnoreCaseAndStayInsideTheFolder) {
    put("disc/Models/Intro.thp", {1});
    put("secret", {1});
    // Links that lead out of the disc folder, one to a file and one to a directory. Both names
    // look harmless, so checking the text for ".." is not enough.
    fs::create_symlink(root / "secret", root / "disc/link");
    fs::create_directory_symlink(root, root / "disc/up");

    DVDFileInfo file;
    for (const char* path : {"MODELS/INTRO.THP", "/models/intro.thp"}) EXPECT_TRUE(DVDOpen(path, file)) << path;
    for (const std::string& path : std::vector<std::string>{"../secret", "models/../../secret", root / "secret", "link",
                                                            "up/secret", "models", "", "models/intro"}) {
        EXPECT_FALSE(DVDOpen(path, file)) << path;
    }
    // Writing is refused as well, even for files that do not exist yet, so nothing can be created
    // outside the folder.
    for (const char* path : {"../secret", "../new", "a/../../new"}) {
        EXPECT_EQ(FIOFopen(path, kFIOWrite | kFIOCreate), kFIOInvalid) << path;
    }

    const FIOHandle log = FIOFopen("/log.txt", kFIOWrite | kFIOCreate);
    EXPECT_EQ(FIOFwrite(log, "abc", 3), 3);
    EXPECT_TRUE(FIOFclose(log));
    EXPECT_EQ(fs::file_size(root / "host/log.txt"), 3);
}

TEST_F(Drive, ReadsFinishAtOnceAndMayRunToTheEndOfASector) {
    put("disc/data", {1, 2, 3});
    DVDFileInfo file;
    ASSERT_TRUE(DVDOpen("data", file));
    // Filled with 9, so that the 0 expected after the file's last byte must have been written by
    // the read.
    Bytes buffer(4096, 9);
    results.clear();
    EXPECT_TRUE(DVDReadAsyncPrio(file, buffer.data(), 2048, 1, noteResult, 2));
    EXPECT_THAT(std::span(buffer).first(3), ElementsAre(2, 3, 0));
    // This length runs too far past the end, and the next read starts beyond it. Both are refused
    // without a callback, so results holds just the first read's count of 2 real bytes.
    EXPECT_FALSE(DVDReadAsyncPrio(file, buffer.data(), 4096, 0, noteResult, 2));
    EXPECT_FALSE(DVDReadAsyncPrio(file, buffer.data(), 1, 4, noteResult, 2));
    EXPECT_THAT(results, ElementsAre(2));
}

TEST_F(Drive, AFailedReadShowsInTheStatusAndRecovers) {
    put("disc/data", {1, 2, 3});
    DVDFileInfo file;
    ASSERT_TRUE(DVDOpen("data", file));
    Bytes buffer(3);
    results.clear();

    fs::remove_all(root / "disc");
    DVDReadAsyncPrio(file, buffer.data(), 3, 0, noteResult, 2);
    EXPECT_EQ(DVDGetDriveStatus(), DriveState::NoDisc);
    // The file is back but shorter than the read, so the request stays pending and is tried again
    // instead of finishing with less.
    put("disc/data", {1});
    VIWaitForRetrace();
    EXPECT_EQ(DVDGetDriveStatus(), DriveState::Retry);
    EXPECT_TRUE(results.empty());

    // Even a caller that shows no frames gets through.
    put("disc/data", {1, 2, 3});
    // The bound turns a read that never recovers into a failed test instead of a hang.
    for (int i = 0; i < 1000 && results.empty(); ++i) DVDGetDriveStatus();
    EXPECT_EQ(DVDGetDriveStatus(), DriveState::Ready);
    EXPECT_THAT(buffer, ElementsAre(1, 2, 3));

    consoleSetDriveState(DriveState::CoverOpen);
    DVDReadAsyncPrio(file, buffer.data(), 3, 0, noteResult, 2);
    // The open cover keeps the read waiting. Cancelling reports it once, and the drive becoming
    // ready must not complete it a second time.
    DVDCancel(file);
    consoleSetDriveState(DriveState::Ready);
    VIWaitForRetrace();
    EXPECT_THAT(results, ElementsAre(3, kDVDResultCancelled));
}

// ---- Memory cards

using Cards = ConsoleFixture;
using enum CARDResult;

constexpr int kFileSize = 3 * kCARDSectorSize;

// Stops at the first failing step and returns its result, but closes and unmounts regardless.
// Creating a name that exists is allowed; the old contents have to survive until CARDCommit.
CARDResult save(std::string_view name, std::uint8_t fill) {
    CARDFileInfo file;
    CARDStat stat;
    CARDResult result = CARDMount(0, {});
    if (result == Ready) result = CARDCreate(0, name, kFileSize, file);
    if (result == Ready) result = CARDGetStatus(0, file.fileNo, stat);
    stat.iconAddress = fill;
    if (result == Ready) result = CARDWrite(file, Bytes(kFileSize, fill), 0);
    if (result == Ready) result = CARDSetStatus(0, file.fileNo, stat);
    if (result == Ready) result = CARDCommit(file);
    CARDClose(file);
    CARDUnmount(0);
    return result;
}

// The value that save() filled the file with; -1 unless it is whole and of one piece.
int load(std::string_view name) {
    CARDFileInfo file;
    CARDStat stat;
    Bytes data(kFileSize);
    const bool read = CARDMount(0, {}) == Ready && CARDOpen(0, name, file) == Ready &&
                      CARDGetStatus(0, file.fileNo, stat) == Ready && CARDRead(file, data, 0) == Ready;
    // Comparing the data with the status catches new data paired with an old status, or the
    // reverse.
    return read && stat.fileName == name && data == Bytes(kFileSize, stat.iconAddress) ? data[0] : -1;
}

TEST_F(Cards, AFailureAtAnyCallLeavesTheOldFile) {
    ASSERT_EQ(save("SAVE 1", 1), Ready);
    using enum CardCall;
    for (const CardCall call : {Mount, Create, GetStatus, Write, SetStatus, Commit}) {
        // The fault is good for one call. It has to be spent inside save(), because load() mounts
        // the card and reads the status too.
        consoleFailCardCall(0, call, IoError, 1);
        EXPECT_EQ(save("SAVE 1", 2), IoError);
        EXPECT_EQ(load("SAVE 1"), 1);
    }
    EXPECT_EQ(save("SAVE 1", 2), Ready);
    EXPECT_EQ(load("SAVE 1"), 2);
}

TEST_F(Cards, AFullHostDiskIsAnIoErrorAndCostsNothing) {
    ASSERT_EQ(save("SAVE 1", 1), Ready);
    const auto saveWithNoRoom = [] {
        // 1000 bytes is far less than a file of three sectors, so writing fails partway. Ignoring
        // SIGXFSZ turns the signal, which would end the process, into an ordinary write error. The
        // limit stays in the child, where EXPECT_EXIT runs this.
        const rlimit limit{1000, 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(save("SAVE 1", 2) == IoError ? 0 : 1);
    };
    EXPECT_EXIT(saveWithNoRoom(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(load("SAVE 1"), 1);
}

TEST_F(Cards, AKillLeavesTheOldFileOrTheNew) {
    ASSERT_EQ(save("SAVE 1", 0), Ready);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves without end until killed; fill wraps from 255 to 0, which load() accepts like
            // other values.
            for (std::uint8_t fill = 1;; ++fill) save("SAVE 1", fill);
        }
        // The delay grows from 0 to 11.7 milliseconds, so the kill lands at different points of a
        // save.
        usleep(300 * round);
        kill(child, SIGKILL);
        // The child must be gone before the file is read, or it could still be changing it.
        waitpid(child, nullptr, 0);
        ASSERT_NE(load("SAVE 1"), -1) << round;
    }
}

TEST_F(Cards, AFullCardStillTakesAnOverwrite) {
    // Room for one file and 100 bytes. An overwrite fits because the new contents take the old
    // file's place instead of being counted beside it.
    consoleSetCardModel(0, {.capacity = kFileSize + 100});
    EXPECT_EQ(save("SAVE 1", 1), Ready);
    EXPECT_EQ(save("SAVE 2", 1), NoSpace);
    consoleSetCardModel(0, {.capacity = kFileSize + 100, .maxFiles = 1});
    // Space is short as well, but the missing directory entry is reported first.
    EXPECT_EQ(save("SAVE 2", 1), NoEntry);
    EXPECT_EQ(save("SAVE 1", 2), Ready);

    int bytes = 0, files = 0;
    CARDMount(0, {});
    EXPECT_EQ(CARDFreeBlocks(0, bytes, files), Ready);
    EXPECT_EQ(std::pair(bytes, files), std::pair(100, 0));
    consoleSetCardModel(0, {});
}

TEST_F(Cards, NamesCannotSteerAPathAndFormatSparesOtherFiles) {
    put("cards/a/notes-on.card", {1});
    // Names that look like paths, names that simple escaping would merge ("a b", "a_b", "a%5Fb"),
    // one with a zero byte and one that is not UTF-8. The explicit length keeps the string from
    // ending at that zero.
    const std::string names[] = {"../../escape",         "/tmp/x", "a b", "a_b", "a%5Fb", "..",
                                 std::string("x\0y", 3), "\xE9-"};
    for (int i = 0; i < std::ssize(names); ++i) EXPECT_EQ(save(names[i], i), Ready);
    // Each file holds its own index, so two names sharing one host file would show here.
    for (int i = 0; i < std::ssize(names); ++i) EXPECT_EQ(load(names[i]), i);
    EXPECT_EQ(save(std::string(33, 'x'), 1), BadName);
    // One host file per name plus the foreign one; the save refused for its 33 characters left
    // nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "cards/a"), {}), std::ssize(names) + 1);

    // The mount error has no count this time. Formatting is what clears it.
    consoleFailCardCall(0, CardCall::Mount, Encoding);
    EXPECT_EQ(CARDFormat(0), Ready);
    EXPECT_EQ(CARDMount(0, {}), Ready);
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "cards/a"), {}), 1);
    EXPECT_TRUE(fs::exists(root / "cards/a/notes-on.card"));
}

TEST_F(Cards, ADamagedFileSparesItsNeighbourAndCanBeDeleted) {
    save("SAVE 1", 1);
    save("SAVE 2", 2);
    // Cuts the host file to 5 bytes. It no longer loads, but must still be found so that it can be
    // deleted.
    fs::resize_file(consoleCardFilePath(0, "SAVE 1"), 5);
    EXPECT_EQ(load("SAVE 1"), -1);
    EXPECT_EQ(load("SAVE 2"), 2);
    EXPECT_EQ(CARDDelete(0, "SAVE 1"), Ready);
    EXPECT_EQ(CARDDelete(0, "SAVE 1"), NoFile);
}

TEST_F(Cards, ASlotIsItsFolder) {
    int sectorSize = 0;
    EXPECT_EQ(CARDProbeEx(0, sectorSize), Ready);
    EXPECT_EQ(sectorSize, 8192);
    EXPECT_EQ(CARDProbeEx(1, sectorSize), NoCard);
    // A plain file where the folder should be is an error, unlike a missing folder, which means no
    // card.
    put("cards/b", {1});
    EXPECT_EQ(CARDMount(1, {}), IoError);
}

}  // namespace
