/*
 * Checks the archive from the order of its directory up to whole files, on a scratch disc built
 * for each test. Most tests add files and then mount the disc; those about bad directories write
 * data.toc by hand and open it themselves. Packed files go through the hff functions and loose
 * ones through the dl functions. A failed open or read shows as null or "(none)", often with a
 * line on stderr that the test captures.
 */
#include "frame/archive.h"

#include <gmock/gmock.h>

#include <climits>

#include "frame/archive/buffered_file.h"
#include "frame/archive/directory.h"
#include "frame/main/events.h"
#include "frame/text.h"
#include "platform/console/video.h"
#include "platform/console/windowless.h"
#include "platform/engine/memory.h"
#include "support/scratch_disc.h"

namespace {

using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

std::string contentsOf(std::string_view path) {
    const auto bytes = readArchiveFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "(none)";
}

class Archive : public testing::Test {
protected:
    ScratchDisc disc;
    char buffer[400]{};
};

TEST_F(Archive, OrdersTheSeparatorBelowEveryByte) {
    // As a plain byte '|' (0x7C) sorts above '0', which would put A0 before A. The search needs
    // the separator lowest.
    EXPECT_LT(hffBSearchCompare("A|", "A0|DIR/|1|0"), 0);
    EXPECT_GT(hffBSearchCompare("A0|", "A|DIR/|1|0"), 0);
    EXPECT_LT(hffBSearchCompare("A|DIR/", "A|DIR/SUB/|1|0"), 0);
    // Bytes compare as unsigned: as a signed char 0xE9 would be negative and fall below Z.
    EXPECT_GT(hffBSearchCompare("\xE9|", "Z||1|0"), 0);
    EXPECT_EQ(hffBSearchCompare("A|DIR/", "A|DIR/|1|0"), 0);
}

TEST_F(Archive, FindsFilesByNameAndFolderInAnyCase) {
    const char* paths[] = {"a", "a0", "a.txt", "dir/a", "dir/sub/a", "dir2/a", "z/zz"};
    for (const char* path : paths) disc.add(path, path);
    disc.add("empty", "");
    disc.mount();

    for (const char* path : paths) EXPECT_EQ(contentsOf(upperCase(path)), path);
    // An empty file exists but reads as nothing, and a separator in the asked name must not match
    // the directory's own.
    for (const char* path : {"b", "sub/a", "dir/", "", "a|", "empty"}) EXPECT_EQ(contentsOf(path), "(none)") << path;
    EXPECT_TRUE(hffFexist("empty"));
    EXPECT_EQ(hffFopen("a", "w"), nullptr);
}

TEST_F(Archive, ReadsWholeItemsAndSeeksWithinTheFile) {
    disc.add("f", "0123456789");
    disc.mount();
    RwFile* file = hffFopen("f", "rb");

    EXPECT_EQ(hffFread(buffer, 0, 5, file), 0u);
    // Ten bytes hold two whole items of 4, yet the two bytes left over are copied as well and the
    // end is reached.
    EXPECT_EQ(hffFread(buffer, 4, 100, file), 2u);
    EXPECT_STREQ(buffer, "0123456789");
    EXPECT_TRUE(hffFeof(file));

    const struct {
        long offset;
        int origin;
        long position;
    } seeks[] = {{-5, SEEK_SET, 0}, {5, SEEK_END, 10},        {-3, SEEK_END, 7}, {-2, SEEK_CUR, 5},
                 {1, 7, 5},         {LONG_MAX, SEEK_CUR, 10}, {0, SEEK_SET, 0}};
    // Each seek starts where the last one ended, so the order of the cases matters. Positions are
    // held between 0 and 10, an unknown origin (7) leaves the position at 5, and LONG_MAX added to
    // 5 must not overflow.
    for (const auto& [offset, origin, position] : seeks) {
        hffFseek(file, offset, origin);
        EXPECT_EQ(hffFtell(file), position) << offset;
    }
    // With a 64-bit size_t the product is 2^64 + 2, which wraps to 2 and would give one item. All
    // five must come.
    EXPECT_EQ(hffFread(buffer, 2, SIZE_MAX / 2 + 2, file), 5u);
    hffFclose(file);
}

TEST_F(Archive, ReadsLinesAndFoldsTheirEndings) {
    disc.add("f", "ab\r\nc\rd\nlong line");
    disc.mount();
    RwFile* file = hffFopen("f", "r");
    EXPECT_STREQ(hffFgets(buffer, 100, file), "ab\n");
    EXPECT_EQ(hffFtell(file), 4);
    // A buffer with room for the terminator at most gets no line, and the file does not move on.
    for (const int noRoom : {1, 0, -5}) EXPECT_EQ(hffFgets(buffer, noRoom, file), nullptr) << noRoom;
    EXPECT_EQ(hffFtell(file), 4);
    EXPECT_STREQ(hffFgets(buffer, 100, file), "c\rd\n");
    EXPECT_STREQ(hffFgets(buffer, 5, file), "long");
    EXPECT_STREQ(hffFgets(buffer, 100, file), " line");
    EXPECT_EQ(hffFgets(buffer, 100, file), nullptr);
    hffFclose(file);
}

TEST_F(Archive, KeepsEightFilesOpenAndLosesNoRecordToAFailedOpen) {
    disc.add("small", "x");
    disc.add("large", std::string(100'000, 'x'));
    disc.mount();
    RwResourcesSetArenaSize(50'000);
    CaptureStderr();
    EXPECT_EQ(hffFopen("large", "r"), nullptr);
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("large: too large for the resource arena"));

    RwFile* files[8];
    // All eight must open even after the failure above; a record lost there would leave only
    // seven. The ninth open then finds none free.
    for (RwFile*& file : files) ASSERT_NE(file = hffFopen("small", "r"), nullptr);
    EXPECT_EQ(contentsOf("small"), "(none)");
    for (RwFile* file : files) hffFclose(file);
    EXPECT_EQ(contentsOf("small"), "x");
}

TEST_F(Archive, CountsEachBuffersHeaderAgainstTheResourceArena) {
    const std::string half(kResourceArenaSize / 2, 'x');
    disc.add("first", half);
    disc.add("second", half);
    disc.mount();
    RwFile* first = hffFopen("first", "r");
    ASSERT_NE(first, nullptr);
    CaptureStderr();
    // The two halves would fit by their data alone; the headers are what keeps the second out
    // until the first is closed.
    EXPECT_EQ(hffFopen("second", "r"), nullptr);
    EXPECT_THAT(GetCapturedStderr(),
                HasSubstr("second: does not fit in the resource arena beside the files already open"));
    hffFclose(first);
    EXPECT_EQ(contentsOf("second"), half);
}

TEST_F(Archive, SaysWhetherAFileIsTooLargeForTheArenaOrOnlyForWhatIsLeftOfIt) {
    constexpr int kSector = 2048;
    disc.add("small", "x");
    disc.add("exact", std::string(4 * kSector, 'x'));
    disc.add("over", std::string(4 * kSector + 1, 'x'));
    disc.mount();
    // The arena has 4 * 2048 + 32 = 8224 bytes. The 8192 of "exact" fit once nothing else is open,
    // while the 8193 of "over" do not fit even then, so the two get different messages.
    RwResourcesSetArenaSize(32 + 4 * kSector);
    RwFile* small = hffFopen("small", "r");
    ASSERT_NE(small, nullptr);
    CaptureStderr();
    EXPECT_EQ(hffFopen("exact", "r"), nullptr);
    EXPECT_EQ(hffFopen("over", "r"), nullptr);
    const std::string reports = GetCapturedStderr();
    EXPECT_EQ(reports,
              "dorrel: exact: does not fit in the resource arena beside the files already open\n"
              "dorrel: over: too large for the resource arena\n");
    hffFclose(small);
    EXPECT_EQ(contentsOf("exact").size(), 4u * kSector);
}

TEST_F(Archive, RefusesADamagedDirectory) {
    disc.insert();
    const std::string damaged[] = {
        "",
        "many\n",
        "-1\n",
        "2000000000\nA||1|0\n",
        "1\nA|1|0\n",
        "1\nA||-1|0\n",
        "1\nA||1|99999999999\n",
        "1\n" + std::string(58, 'A') + "||1|0\n",
        "9\n" + std::string(300, 'A') + "||1|0\n",
    };
    // The cases spoil the count, drop a field, make a length negative or an offset too big for an
    // int, or overrun a name or line. Each must be refused with exactly one line of report.
    for (const std::string& directory : damaged) {
        disc.writeLoose("data.toc", directory);
        CaptureStderr();
        EXPECT_FALSE(_rwDolphinFSOpen()) << directory;
        EXPECT_THAT(GetCapturedStderr(), testing::MatchesRegex("dorrel: data.toc: [^\n]*\n"));
    }
}

TEST_F(Archive, RefusesOnlyTheEntriesThatLie) {
    disc.insert();
    disc.writeLoose("data.hff", std::string(2048, 'a') + std::string(2048, 'b'));
    // An entry is name, folder, length and offset. ASKEW starts off a 2048-byte sector boundary,
    // BEYOND starts at the file's end, and LONG has a length that overflows an int once its offset
    // is added. SOUND reads the first two bytes of the second sector, and is found although its
    // line has no ending.
    disc.writeLoose("data.toc", "4\r\nASKEW||2|100\r\nBEYOND||2|4096\r\nLONG||2147483647|2048\r\nSOUND||2|2048");
    ASSERT_TRUE(_rwDolphinFSOpen());
    for (const char* path : {"askew", "beyond", "long"}) {
        CaptureStderr();
        EXPECT_EQ(contentsOf(path), "(none)");
        EXPECT_THAT(GetCapturedStderr(), HasSubstr(path));
    }
    EXPECT_EQ(contentsOf("sound"), "bb");
}

TEST_F(Archive, WaitsForABusyDrive) {
    disc.add("f", "data");
    disc.mount();
    consoleSetDriveState(DriveState::Busy);
    // The drive becomes ready only at a retrace, so the read has to let one pass.
    consoleSetRetraceHook([] { consoleSetDriveState(DriveState::Ready); });
    EXPECT_EQ(contentsOf("f"), "data");
}

TEST_F(Archive, FeedsTheLoadingBarAtMostEveryFiftyMilliseconds) {
    disc.add("f", "data");
    disc.mount();
    static int redraws = 0;
    fileCallback = [] { ++redraws; };
    for (int frame = 0; frame < 40; ++frame) {
        contentsOf("f");
        VIWaitForRetrace();
    }
    EXPECT_EQ(fileTotalSize, 160);
    // Forty reads of 4 bytes make the 160. Ten redraws are one for every four frames, the calls
    // between them coming too soon.
    EXPECT_EQ(redraws, 10);
}

TEST_F(Archive, BufferedReadsCrossTheCacheWhateverTheirAlignment) {
    std::string contents;
    for (int i = 0; contents.size() < 40'000; ++i) contents += std::to_string(i) + ' ';
    disc.writeLoose("loose", contents);
    disc.insert();
    EXPECT_EQ(dlFopen("loose", "x"), nullptr);
    EXPECT_FALSE(dlFexist("missing"));

    BufferedFile* file = dlFopen("loose", "r");
    alignas(32) static char target[30'001];
    // The third case starts at an odd offset and reads to an address one past a 32-byte boundary,
    // which is why the target has one byte to spare.
    for (const auto [start, length, skew] :
         {std::array{0, 20'480, 0}, {10'200, 100, 0}, {7, 30'000, 1}, {39'990, 9, 0}}) {
        ASSERT_EQ(dlFseek(file, start, SEEK_SET), 0);
        ASSERT_EQ(dlFread(target + skew, length, 1, file), 1u);
        EXPECT_EQ(std::string(target + skew, length), contents.substr(start, length));
    }
    EXPECT_EQ(dlFseek(file, 1, SEEK_END), -1);
    // The refused seek past the end leaves the position where the last read ended, at 39990 + 9.
    EXPECT_EQ(dlFtell(file), 39'999);
    EXPECT_EQ(dlFputs("no", file), 0u);
    dlFclose(file);
}

TEST_F(Archive, HostFilesAreWrittenAppendedToAndReadBack) {
    disc.insert();
    const std::string line(100, 'x');
    BufferedFile* file = dlFopen("log", "w");
    EXPECT_EQ(dlFputs(std::string_view(line).substr(1), file), 99u);
    dlFclose(file);

    file = dlFopen("log", "a+");
    dlFputs("\r\nend", file);
    dlFseek(file, 0, SEEK_SET);
    EXPECT_EQ(dlFgets(buffer, sizeof buffer, file), line.substr(1) + '\n');
    EXPECT_STREQ(dlFgets(buffer, sizeof buffer, file), "end");
    EXPECT_TRUE(dlFeof(file));
    dlFclose(file);
}

}  // namespace
