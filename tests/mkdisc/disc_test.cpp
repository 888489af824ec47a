/*
 * Packs small sets of files into a disc, reads them back through the game's own archive calls, and
 * checks how scripts are merged and what gets refused. The first three tests build their files in
 * memory, while the last two need the built sample disc and what lies beside its folder.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "frame/archive.h"
#include "mkdisc/pack.h"
#include "mkdisc/sample_disc.h"
#include "mkdisc/scripts.h"
#include "platform/engine/memory.h"
#include "support/console_fixture.h"

namespace {

using namespace mkdisc;
using testing::ElementsAre;
using testing::HasSubstr;

using Packing = ConsoleFixture;

// Making the path canonical also drops a trailing slash, which parent_path would otherwise strip
// instead of going up a folder.
std::filesystem::path buildFolder() { return std::filesystem::canonical(sampleDiscFolder()).parent_path(); }

TEST_F(Packing, TheGameFindsEveryFileAndStreamsStayLoose) {
    Files loose;
    // These names strain the sorting: '_' lies between 'Z' and 'a', so "Z_" and "za" change places
    // between upper and lower case, and '/' sorts before '1'.
    for (const char* path : {"a", "a.b", "a1", "a~", "Z_", "za", "sub/a", "sub/deep/a", "sub1/a", "sub/é"})
        loose[path] = toBytes(path);
    loose["whole.sector"] = Bytes(2048, 7);
    Files all = loose;
    all["music/tune.ADP"] = all["movies/intro.thp"] = toBytes("streamed");
    writeFolder(root / "disc", pack(all));

    RwResourcesSetArenaSize(0x10000);
    ASSERT_TRUE(_rwDolphinFSOpen());
    for (const auto& [path, contents] : loose) EXPECT_EQ(readArchiveFile(path), contents) << path;
    EXPECT_FALSE(hffFexist("music/tune.ADP"));
    EXPECT_TRUE(exists(root / "disc/music/tune.ADP") && exists(root / "disc/movies/intro.thp"));
    _rwDolphinFSClose();
}

TEST_F(Packing, RefusesWhatTheGameCouldNotRead) {
    // In turn: no files at all, a '|' in a name, two names that differ only in case, and a name of
    // 70 characters.
    const Files cases[] = {{}, {{"a|b", {1}}}, {{"Twin", {1}}, {"twin", {2}}}, {{std::string(70, 'x'), {1}}}};
    for (const Files& files : cases) EXPECT_THROW(pack(files), std::runtime_error);
}

TEST(DiscScripts, AreJoinedConvertedAndChecked) {
    Files sources{{"scriptC/a.obd", toBytes("define_obj: Mill basic Models/Mill.dff")},
                  {"scriptC/b/b.obd", toBytes("// A comment.\ndefine_obj: wind code none \"setupAs: x\"")},
                  {"scriptC/place.tom", toBytes("begin_obj: mill,old\nbegin_obj: ghost // é\n")}};
    const kit::Recipe gems("gems", [](kit::Disc& disc) { disc.scatter("scriptC/place.tom", "wind", {{1, 2, 3}}); });
    const Files disc = makeDisc(sources, {&gems, 1});
    EXPECT_THAT(toText(disc.at(kDefinitionsPath)), HasSubstr("Mill.dff\n// A comment."));
    // The two UTF-8 bytes of é become the single byte E9, and the scattered point {1, 2, 3} is
    // written as x, -z, y.
    EXPECT_THAT(toText(disc.at("scriptc/place.tom")),
                HasSubstr("// \xE9\n\nbegin_obj: wind\n  pos: 1.000 -3.000 2.000"));
    EXPECT_THAT(findLooseEnds(disc), ElementsAre(HasSubstr("no file models/mill.dff"), HasSubstr("no type ghost")));

    const std::vector twice(2, kit::Recipe("twice", [](kit::Disc& disc) { disc.file("same", {1}); }));
    EXPECT_THROW(makeDisc({}, twice), std::runtime_error);
    // MILL clashes with the Mill of a.obd, since type names are compared without regard to case.
    sources["scriptC/c.obd"] = toBytes("define_obj: MILL code none");
    EXPECT_THROW(makeDisc(sources, {}), std::runtime_error);
}

// A level that is missing altogether is the road tests' to find.
TEST(SampleDisc, HoldsEverythingThatItsLevelsName) {
    EXPECT_THAT(findLooseEnds(readFolder(buildFolder() / "loose")),
                testing::Each(testing::StartsWith("scriptc/dorrel.gam")));
}

TEST_F(Packing, TheSampleDiscComesOutTheSameEveryTime) {
    const std::string command =
        "'" + (buildFolder() / "dorrel-mkdisc").string() + "' sample '" + (root / "again").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(pack(readFolder(root / "again")) == readFolder(sampleDiscFolder()));
}

}  // namespace
