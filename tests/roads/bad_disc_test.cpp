// The game on a spoilt disc: it names the file and goes on, or it stops and says why.
#include <gmock/gmock.h>

#include <random>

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

}  // namespace
