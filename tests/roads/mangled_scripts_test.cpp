// Scripts as a careless hand might leave them, and a monkey to play the result. DORREL_MANGLE_SEEDS sets how many
// discs each level is tried on, and DORREL_MANGLE_FIRST the first seed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <sstream>

#include "frame/level_request.h"
#include "frame/text.h"
#include "support/damaged_disc.h"
#include "support/road.h"

namespace {

using Words = std::vector<std::string>;

// Kept as text so that they reach the script exactly as written, including values at the limits of
// a 32-bit integer and near those of a float.
constexpr const char* kWildNumbers[] = {"0",   "-1",   "1",     "2",          "31",          "32",   "255",   "256",
                                        "450", "-999", "65536", "2147483647", "-2147483648", "3e38", "-1e20", "1e-40"};
constexpr const char* kKinds[] = {"basic", "anim", "lodanim", "sparts", "code", "alias", "dff", "light"};

int setting(const char* name, int otherwise) {
    // An unset variable gives the default, while text that is not a number reads as 0.
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

Words split(const std::string& text, char separator) {
    Words pieces;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, separator);) {
        // Drops empty pieces, so repeated spaces count as one and blank lines vanish.
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

// Without him the level is refused, and nothing would be played.
bool isHeros(const Words& line) { return line.size() > 1 && line[1] == "dorrel"; }

// Spoils scripts repeatably: the same seed and the same scripts in the same order give the same
// damage. The dice run on from one script to the next, so the order matters too.
class Mangler {
public:
    explicit Mangler(unsigned seed) : dice_(seed) {}

    // Spoils about one line in `rarity`.
    std::string mangle(const std::string& script, unsigned rarity) {
        // Words and lines are borrowed from within one script, so nothing may remain from the
        // last.
        lines_.clear();
        for (const std::string& line : split(script, '\n')) {
            if (Words words = split(line, ' '); !words.empty()) lines_.push_back(std::move(words));
        }
        for (Words& line : lines_) {
            // A line not yet visited can already be empty, when an earlier swap has put a cleared
            // one in its place. The hero's line may be moved or copied by a swap or a repeat, but
            // its own words stay whole.
            if (dice_() % rarity == 0 && !line.empty() && !isHeros(line)) spoil(line);
        }
        std::string text;
        for (const Words& line : lines_) {
            for (const std::string& word : line) text += word + ' ';
            text += '\n';
        }
        return text;
    }

private:
    auto& anyOf(auto& things) { return things[dice_() % std::size(things)]; }

    void spoil(Words& line) {
        // Clearing, swapping, repeating and borrowing have one chance in six each; the other two
        // go to wrong numbers or kinds.
        switch (dice_() % 6) {
        case 0: return line.clear();
        case 1: return line.swap(anyOf(lines_));
        case 2: line = Words(anyOf(lines_)); return;
        case 3: return borrowWord(line);
        default: return line[0] == "define_obj:" && line.size() > 2 ? misdefine(line) : misnumber(line);
        }
    }

    // From the same place in a line with the same command: another's type, model, keyword, label or waypoint.
    void borrowWord(Words& line) {
        const std::size_t place = dice_() % line.size();
        // A command that occurs once finds just itself, so the search gives up after 100 tries and
        // may leave the line as it was.
        for (int tries = 0; tries < 100; ++tries) {
            const Words& other = anyOf(lines_);
            if (other.size() <= place || other[0] != line[0]) continue;
            line[place] = other[place];
            return;
        }
    }

    void misdefine(Words& line) {
        if (dice_() % 2) return misnumber(line);
        line[2] = anyOf(kKinds);
    }

    void misnumber(Words& line) {
        for (std::string& word : line) {
            // Measures the numeric start of the word: 4 for "12.5", which is replaced whole, 1 for
            // "3abc", which keeps its letters, and 0 for a plain name, which is left alone.
            const std::size_t length = std::min(word.find_first_not_of("-.0123456789"), word.size());
            if (length > 0 && dice_() % 2) word.replace(0, length, anyOf(kWildNumbers));
        }
    }

    std::mt19937 dice_;
    std::vector<Words> lines_;
};

[[noreturn]] void playMangled(DamagedDisc& disc, int wanted, unsigned seed) {
    constexpr unsigned kHangSeconds = 120;
    // A hang ends in the alarm's signal, which is not the clean exit the test asks for, and so it
    // counts as a failure.
    alarm(kHangSeconds);
    Road road({.discFolder = disc.folder(), .cardFolder = disc.cardFolder()});
    // Refusing a spoiled level is allowed. What must hold is that the title level can still be
    // asked for and the game is running afterwards.
    if (road.enterLevel(wanted)) road.rummage(seed, 16);
    road.enterLevel(kTitleLevel);
    std::_Exit(road.running() ? EXIT_SUCCESS : EXIT_FAILURE);
}

class MangledScripts : public testing::TestWithParam<int> {};

TEST_P(MangledScripts, BreakNothing) {
    const int wanted = GetParam();
    DamagedDisc disc;
    for (const char* movie : {"legal", "tamble", "qvg", "qrv"})
        disc.write(formatText("models/movies/%s.thp", movie), {});
    // Read once before the loop, so that a seed spoils the original text and not the leavings of
    // the seed before.
    std::map<std::string, std::string> scripts{{"scriptc/objects.obd", disc.read("scriptc/objects.obd")}};
    for (const char* name : {"place.tom", "scenes.act", "talk.dat"}) {
        const std::string path = formatText("scriptc/level%02d/%s", wanted, name);
        scripts[path] = disc.read(path);
    }

    const int first = setting("DORREL_MANGLE_FIRST", 1);
    for (int seed = first; seed < first + setting("DORREL_MANGLE_SEEDS", 1); ++seed) {
        Mangler mangler(seed * kLastLevel + wanted);
        // The shift comes after the remainder, so seeds 1, 2, 3 and 4 spoil about one line in 10,
        // 20, 40 and 5.
        for (const auto& [path, text] : scripts) disc.write(path, mangler.mangle(text, 5u << seed % 4));
        // Plays in a child process, so a crash there fails this seed and the loop goes on to the
        // next.
        EXPECT_EXIT(playMangled(disc, wanted, seed), testing::ExitedWithCode(EXIT_SUCCESS), "") << "seed " << seed;
    }
}

// The range leaves out its end, hence the one added to include the last level.
INSTANTIATE_TEST_SUITE_P(Roads, MangledScripts, testing::Range(kFirstLevel, kLastLevel + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
