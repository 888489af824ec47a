/*
 * Reads a script line by line, splits each line into a command and its arguments, and finds the
 * command in a table that gives its argument limits and handler. Handlers convert their words
 * through the call record and act on the driver or print to the output. A failure at any step
 * travels as a runtime error up to the reading loop, which reports it with its line number and
 * stops.
 */
#include "drive/commands.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "drive/driver.h"
#include "drive/game_state.h"

namespace {

using Words = std::vector<std::string>;

struct Call {
    Driver& driver;
    Words words;  // after the command's own
    std::ostream& output;

    // The whole word must be a number: "12x" leaves characters over and is refused, as are "+5"
    // and a value too large for T. The index is not checked here; the argument limits in the
    // command table ensure that the word exists.
    template <typename T>
    T number(std::size_t index) const {
        const std::string& word = words[index];
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // Parsing a float accepts "inf" and "nan", so the finite test has to reject them.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(static_cast<double>(value))) {
            throw std::runtime_error("bad number: " + word);
        }
        return value;
    }

    int count(std::size_t index) const {
        const int value = number<int>(index);
        if (value < 0) throw std::runtime_error("bad number: " + words[index]);
        return value;
    }

    // Names are joined into one mask, so "l a" sets both bits and a repeated name changes nothing.
    // A bad name throws before the driver is touched.
    unsigned buttons() const {
        unsigned mask = 0;
        for (const std::string& word : words) mask |= button(word);
        return mask;
    }

    static PADButton button(const std::string& word) {
        constexpr std::pair<std::string_view, PADButton> kButtons[] = {
            {"a", kPADButtonA},   {"b", kPADButtonB},       {"x", kPADButtonX},       {"y", kPADButtonY},
            {"z", kPADButtonZ},   {"l", kPADButtonL},       {"r", kPADButtonR},       {"start", kPADButtonStart},
            {"up", kPADButtonUp}, {"down", kPADButtonDown}, {"left", kPADButtonLeft}, {"right", kPADButtonRight},
        };
        for (const auto& [name, bit] : kButtons) {
            if (name == word) return bit;
        }
        throw std::runtime_error("no such button: " + word);
    }
};

void require(bool done, const char* otherwise) {
    if (!done) throw std::runtime_error(otherwise);
}

// Three words move the hero and leave his heading alone. A fourth sets the yaw with a pitch of 0,
// and a fifth sets the pitch too.
void place(Call& call) {
    const RwV3d pos{call.number<float>(0), call.number<float>(1), call.number<float>(2)};
    const float pitch = call.words.size() > 4 ? call.number<float>(4) : 0.0f;
    require(call.words.size() > 3 ? call.driver.place(pos, call.number<float>(3), pitch) : call.driver.place(pos),
            "there is no hero");
}

// The index is read as an unsigned type, so "-1" already fails as a bad number and one upper bound
// is enough.
void setQuestWord(Call& call) {
    const auto word = call.number<std::size_t>(0);
    require(word < questWords().size(), "no such quest word");
    *questWords()[word] = call.number<int>(1);
}

struct Command {
    std::string_view name;
    std::size_t minWords;
    std::size_t maxWords;
    void (*run)(Call&);
};

// Must match the number of names in the button table, so that one line can name them all.
constexpr std::size_t kAllButtons = 12;

// The limits are what make the handlers' fixed indices valid: a handler that reads word 1 needs a
// minimum of 2, or must check the size as place does. "state" flushes its line, so a program
// reading through a pipe gets it at once.
constexpr Command kCommands[] = {
    {"title", 0, 0, [](Call& c) { require(c.driver.title(), "the title menu did not come up"); }},
    {"wait", 1, 1, [](Call& c) { c.driver.wait(c.count(0)); }},
    {"hold", 1, kAllButtons, [](Call& c) { c.driver.hold(c.buttons()); }},
    {"release", 1, kAllButtons, [](Call& c) { c.driver.release(c.buttons()); }},
    {"tap", 1, 1, [](Call& c) { c.driver.tap(c.buttons()); }},
    {"stick", 2, 2, [](Call& c) { c.driver.stick(c.number<float>(0), c.number<float>(1)); }},
    {"level", 1, 1, [](Call& c) { require(c.driver.enterLevel(c.count(0)), "the level did not load"); }},
    {"place", 3, 5, place},
    {"quest", 2, 2, setQuestWord},
    {"monkey", 2, 2, [](Call& c) { c.driver.monkey(c.number<std::uint32_t>(0), c.count(1)); }},
    {"shot", 1, 1,
     [](Call& c) { require(c.driver.shot(c.words[0]), "no picture was drawn, or it cannot be written"); }},
    {"state", 0, 0, [](Call& c) { c.output << gameStateJson() << std::endl; }},
};

void runLine(Driver& driver, const std::string& line, std::ostream& output) {
    // Without a "#", find returns npos and substr keeps the whole line. A line that is blank or
    // only a comment then yields no name and counts as success.
    std::istringstream text(line.substr(0, line.find('#')));
    std::string name;
    if (!(text >> name)) return;
    Call call{driver, Words(std::istream_iterator<std::string>(text), {}), output};

    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        require(call.words.size() >= command.minWords && call.words.size() <= command.maxWords,
                "wrong number of arguments");
        command.run(call);
        // Checked after the handler because commands such as "wait" return nothing, and would
        // otherwise hide that the game ended while they ran.
        require(driver.running(), "the game has ended its run");
        return;
    }
    throw std::runtime_error("no such command");
}

}  // namespace

// Lines are counted from 1, blank and comment lines included, so the number in a message matches
// the script. Only runtime errors are caught; a logic error passes through to the caller.
bool runCommands(Driver& driver, std::istream& commands, std::ostream& output, std::ostream& errors) {
    std::string line;
    for (int number = 1; std::getline(commands, line); ++number) {
        try {
            runLine(driver, line, output);
        } catch (const std::runtime_error& error) {
            errors << "dorrel-drive: line " << number << " (" << line << "): " << error.what() << '\n';
            return false;
        }
    }
    return true;
}
