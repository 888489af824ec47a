// The game on a spoilt disc: it names the file and goes on, or it stops and says why.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "frame/demo.h"
#include "frame/level_request.h"
#include "frame/text.h"
#include "support/damaged_disc.h"
#include "support/road.h"

namespace {

enum class Damage { Missing, Truncated, Changed };

enum class Harm {
    Named,    // a line on standard error, and play goes on
    Unseen,   // play goes on: the format cannot tell this from a file that was meant so
    NoLevel,  // named, and the game goes back to the title
    Fatal,    // named, and the game stops
};

struct Victim {
    std::string kind;
    std::string path;
    Harm missing, truncated, changed;
};

using enum Harm;

const std::string kDemo = "scriptc/demos/demo_lv01_000.dat";

const Victim kVictims[] = {
    {"Directory", "data.toc", Fatal, Fatal, Fatal},
    {"Archive", "data.hff", Fatal, Unseen, Unseen},
    {"MasterScript", "scriptc/dorrel.gam", NoLevel, Unseen, Unseen},
    {"Definitions", "scriptc/objects.obd", NoLevel, Unseen, Unseen},
    {"LevelScript", "scriptc/level01/level.lvl", NoLevel, Unseen, Unseen},
    {"Placements", "scriptc/level01/place.tom", NoLevel, Unseen, Unseen},
    {"Scenes", "scriptc/level01/scenes.act", Named, Unseen, Unseen},
    {"Dialogue", "scriptc/level01/talk.dat", Named, Unseen, Unseen},
    {"InfoTexts", "scriptc/info.dat", Named, Unseen, Unseen},
    {"CardMessages", "scriptc/memcard.dat", Named, Unseen, Unseen},
    {"World", "models/medieval/level01.bsp", NoLevel, NoLevel, NoLevel},
    {"Dictionary", "models/level1.dic", Named, Named, Named},
    {"HeroModel", "models/dorrnew/dorrel.dff", NoLevel, NoLevel, NoLevel},
    {"Model", "models/dorrnew/health.dff", Named, Named, Named},
    {"Clip", "models/dorrnew/fly.anm", Named, Named, Named},
    {"Picture", "models/interface/life1.png", Named, Named, Named},
    {"Sample", "models/sounds/1up.adc", Named, Named, Unseen},
    {"Music", "models/music2/house.adp", Named, Unseen, Unseen},
    {"Movie", "models/movies/legal.thp", Named, Named, Named},
    {"Demo", kDemo, Unseen, Named, Unseen},
};

std::optional<std::string> spoil(std::string contents, Damage damage) {
    constexpr std::size_t kBytesPerChange = 60;
    if (damage == Damage::Missing) return std::nullopt;
    if (damage == Damage::Truncated) return contents.substr(0, contents.size() / 3);
    std::mt19937 dice(1);
    for (std::size_t left = contents.size() / kBytesPerChange + 1; left > 0; --left) {
        const std::size_t place = dice() % contents.size();
        contents[place] = static_cast<char>(dice());
    }
    return contents;
}

// Five seconds of level 1, with the pad at rest.
std::string recording() { return std::string{0, 0, 0, 1, 0, 0, 1, 44} + std::string(300 * kPADStatusSize, '\0'); }

class BadDisc : public testing::TestWithParam<std::tuple<Victim, Damage>> {};

TEST_P(BadDisc, IsNamedOrSurvived) {
    const auto& [victim, damage] = GetParam();
    const Harm harm = std::array{victim.missing, victim.truncated, victim.changed}[static_cast<int>(damage)];
    DamagedDisc disc;
    disc.write(kDemo, recording());
    disc.write(victim.path, spoil(disc.read(victim.path), damage));

    testing::internal::CaptureStderr();
    Road road({.discFolder = disc.folder()});
    road.allowBadFiles();
    if (road.title() && victim.path == kDemo) demoSetPlay();
    const bool entered = road.enterLevel(1);
    road.monkey(1, 300);
    const std::string errors = lowerCase(testing::internal::GetCapturedStderr());

    EXPECT_EQ(road.running(), harm != Fatal) << errors;
    if (harm == Unseen) return;
    EXPECT_EQ(entered, harm == Named);
    EXPECT_THAT(errors, testing::HasSubstr(victim.path.substr(0, victim.path.rfind('.'))));
}

std::string caseName(const testing::TestParamInfo<BadDisc::ParamType>& info) {
    const auto& [victim, damage] = info.param;
    return victim.kind + std::array{"Missing", "Truncated", "Changed"}[static_cast<int>(damage)];
}

INSTANTIATE_TEST_SUITE_P(Roads, BadDisc,
                         testing::Combine(testing::ValuesIn(kVictims),
                                          testing::Values(Damage::Missing, Damage::Truncated, Damage::Changed)),
                         caseName);

// ---- The programs themselves: a folder that is no disc, a mistaken command line

namespace fs = std::filesystem;

struct Finished {
    int status = -1;
    std::string errors;
};

// This process's settings, less its display, with the program offscreen and silent and its saves under `scratch`.
std::vector<std::string> offscreenSettings(const fs::path& scratch) {
    const std::vector<std::string> ours{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                        "ASAN_OPTIONS=detect_leaks=0", "XDG_DATA_HOME=" + scratch.string()};
    std::vector<std::string> settings = ours;
    for (char** setting = environ; *setting; ++setting) {
        const std::string word = *setting;
        const std::string name = word.substr(0, word.find('=') + 1);
        const bool replaced = std::ranges::any_of(ours, [&](const std::string& our) { return our.starts_with(name); });
        if (!replaced && name != "DISPLAY=" && name != "WAYLAND_DISPLAY=") settings.push_back(word);
    }
    return settings;
}

// The list that posix_spawn takes: pointers into `strings`, ended by a null.
std::vector<char*> nullTerminated(std::vector<std::string>& strings) {
    std::vector<char*> list;
    for (std::string& text : strings) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

// Starts argv[0] reading `input`, its output thrown away and its errors kept in `errors`; returns its wait status.
int spawnAndWait(std::vector<char*> argv, std::vector<char*> envp, const fs::path& input, const fs::path& errors) {
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&streams, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, argv[0], &streams, nullptr, argv.data(), envp.data()) == 0) waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&streams);
    return status;
}

std::string contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Runs a program that was built beside this one, offscreen and silent, with `input` on its standard input.
Finished runBeside(const std::string& program, const std::vector<std::string>& arguments, const std::string& input,
                   const fs::path& scratch) {
    std::ofstream(scratch / "input") << input;
    std::vector<std::string> words{fs::read_symlink("/proc/self/exe").replace_filename(program)};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> settings = offscreenSettings(scratch);

    Finished run;
    run.status = spawnAndWait(nullTerminated(words), nullTerminated(settings), scratch / "input", scratch / "errors");
    run.errors = contents(scratch / "errors");
    return run;
}

// A folder of one test's own, removed when the test ends; empty when it could not be made.
struct Scratch {
    fs::path folder;

    Scratch() {
        std::string name = fs::temp_directory_path() / "dorrel-XXXXXX";
        if (mkdtemp(name.data())) folder = name;
    }
    ~Scratch() {
        if (!folder.empty()) fs::remove_all(folder);
    }
};

// Each program, with the arguments it is usually started with: the game with its cards under `scratch`, the driver
// reading its commands from standard input.
struct Program {
    std::string name;
    std::vector<std::string> arguments;
};

std::vector<Program> bothPrograms(const fs::path& scratch) {
    return {{"dorrel", {"--cards", scratch / "cards"}}, {"dorrel-drive", {"--no-draw", "-"}}};
}

TEST(Roads, BothProgramsNameAFolderThatIsNoDisc) {
    const Scratch made;
    ASSERT_FALSE(made.folder.empty());
    const fs::path& scratch = made.folder;
    fs::create_directory(scratch / "empty");
    std::ofstream(scratch / "a file") << "data.toc\n";

    const std::string empty = scratch / "empty";
    const std::string stop = "dorrel: fatal stop in gcn, line 1050: The End.\n";
    // An empty folder is read as a disc, file by file, until the directory is found missing.
    const struct {
        std::string folder;
        std::string says;  // lines in a row
        bool alone;        // and nothing else
    } kFolders[] = {
        {empty, "dorrel: data.toc: cannot be opened\ndorrel: " + empty + ": holds no game disc (no data.toc)\n" + stop,
         false},
        {scratch / "nowhere", "dorrel: " + (scratch / "nowhere").string() + ": there is no such disc folder\n", true},
        {scratch / "a file", "dorrel: " + (scratch / "a file").string() + ": is not a folder\n", true},
    };

    for (const Program& program : bothPrograms(scratch)) {
        for (const auto& [folder, says, alone] : kFolders) {
            std::vector<std::string> arguments{"--disc", folder};
            arguments.insert(arguments.end(), program.arguments.begin(), program.arguments.end());
            const Finished run = runBeside(program.name, arguments, "title\n", scratch);
            SCOPED_TRACE(program.name + " --disc " + folder + "\n" + run.errors);
            EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == EXIT_FAILURE) << run.status;
            if (alone) {
                EXPECT_EQ(run.errors, says);
            } else {
                EXPECT_TRUE(run.errors.starts_with("dorrel: models/movies/legal.thp: cannot be opened\n"));
                EXPECT_THAT(run.errors, testing::HasSubstr(says));
            }
        }
    }
}

TEST(Roads, BothProgramsEndAMistakenCommandLineWithTheSameStatus) {
    const Scratch made;
    ASSERT_FALSE(made.folder.empty());
    const fs::path& scratch = made.folder;

    const struct {
        std::string mistake;
        std::string says;
    } kMistakes[] = {
        {"--bogus", "The following argument was not expected: --bogus\n"},
        {"--disc", "--disc: 1 required DIR missing\n"},  // the last word, so no folder follows
    };

    for (const Program& program : bothPrograms(scratch)) {
        for (const auto& [mistake, says] : kMistakes) {
            std::vector<std::string> arguments = program.arguments;
            arguments.push_back(mistake);
            const Finished run = runBeside(program.name, arguments, "title\n", scratch);
            SCOPED_TRACE(program.name + " " + mistake + "\n" + run.errors);
            EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == EXIT_FAILURE) << run.status;
            EXPECT_EQ(run.errors, says + "Run with --help for more information.\n");
        }
    }
}

}  // namespace
