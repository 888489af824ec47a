// The rows of the command table, for the files of this folder that list them, one family each. A row says what its
// command needs; the dispatcher refuses a line that lacks it, so a handler can simply take its arguments.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/vector.h"
#include "script/instance.h"
#include "script/reader.h"

// One line on its way through a handler, with the command word already taken.
struct Command {
    CpsLine& line;
    int& ctx;
    Instance* self;  // the current instance; null when the context word names none
    bool refused = false;

    void refuse() { refused = true; }

    // C++ does not fix the order of a call's arguments: take one per statement, or use a braced list.
    int argsLeft() const { return CpsLine_numTokensInPopQueue(line); }
    std::string_view popString() { return CpsLine_popStringNOAllocate(line); }
    int popInt() { return CpsLine_popInt(line); }
    float popFloat() { return CpsLine_popFloat(line); }
    bool popBool() { return CpsLine_popBool(line); }

    // Scripts come from a modelling tool whose z axis points up. These take three numbers and turn them to our axes.
    RwV3d popVector();    // angles, offsets and forces
    RwV3d popPosition();  // measured from the middle of the world
    RwV3d popScale();
};

// The tool's cameras look straight down when they are not turned. These angles bring one level.
inline constexpr RwV3d kExportedCameraTurn{90.0f, 0.0f, 180.0f};

enum class Needs { Nothing, Instance };

struct ArgCount {
    int least;
    int most;
};
constexpr ArgCount exactly(int count) { return {count, count}; }
constexpr ArgCount atLeast(int count) { return {count, std::numeric_limits<int>::max()}; }
inline constexpr ArgCount kAnyArgs = atLeast(0);

struct cmdFunctEntry {
    std::string name;
    Needs needs = Needs::Nothing;
    ArgCount count = kAnyArgs;
    void (*exe)(Command&) = nullptr;  // null for a command that is accepted and does nothing
};

using CommandTable = std::vector<cmdFunctEntry>;

// The families below, with the names in lower case and sorted.
inline CommandTable g_CmdFunctArray;

CommandTable catalogueCommands();
CommandTable placementCommands();
CommandTable baseObjectCommands();
CommandTable factoryObjectCommands();
CommandTable effectCommands();
CommandTable keyframeCommands();
CommandTable scriptCameraCommands();
CommandTable actCommands();
CommandTable waypointCommands();
CommandTable dialogueCommands();

// Handlers that several families use.

// For a block's last line: there is no current instance after it.
inline void clearContext(Command& command) { command.ctx = kNoSlot; }

// Stores the command's one number in a work word of the current instance.
template <IntWord Word>
void setIntWord(Command& command) {
    command.self->work[Word] = command.popInt();
}

template <FloatWord Word>
void setFloatWord(Command& command) {
    command.self->work[Word] = command.popFloat();
}
