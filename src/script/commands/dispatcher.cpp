/*
 * Looks up the first word of a script line in a sorted command table and runs the handler of its
 * row. The table has to be built before a script runs; its names and the scripts' words are both
 * put in lower case, so that a binary search can compare them exactly. CParsedScript_instExecute
 * hands one context word from line to line, and handlers change it through Command::ctx.
 * CParsedScript_SetupAsExe goes around the table and the context word.
 */
#include "script/commands/dispatcher.h"

#include <algorithm>

#include "frame/text.h"
#include "script/commands/command_table.h"
#include "script/types/registry.h"
#include "world/level.h"

namespace {

void init_g_CmdFunctArray() {
    // A second call would otherwise append all the families again.
    if (!g_CmdFunctArray.empty()) return;
    for (const auto family :
         {catalogueCommands, placementCommands, baseObjectCommands, factoryObjectCommands, effectCommands,
          keyframeCommands, scriptCameraCommands, actCommands, waypointCommands, dialogueCommands}) {
        const CommandTable rows = family();
        g_CmdFunctArray.insert(g_CmdFunctArray.end(), rows.begin(), rows.end());
    }
}

void sortGlobalCommandArray() { std::ranges::sort(g_CmdFunctArray, {}, &cmdFunctEntry::name); }

const cmdFunctEntry* findCommand(std::string_view word) {
    const auto row = std::ranges::lower_bound(g_CmdFunctArray, word, {}, &cmdFunctEntry::name);
    // lower_bound may stop at the end or at a different, later name, so both are ruled out.
    return row != g_CmdFunctArray.end() && row->name == word ? &*row : nullptr;
}

// The context word may as well be a waypoint or a dialogue cursor, when a command stands in the wrong place.
Instance* currentInstance(int ctx) {
    Instance* instance = instanceAt(ctx);
    return instance && instance->kind != InstanceKind::Free ? instance : nullptr;
}

// When a setup has ended the instance being placed, moves on to its block's "end_obj:", which is not run either.
void cmd_funct_isInstStillAlive(const CParsedScript& script, int& lineIndex, int& ctx) {
    // The flag is set anew before a command runs, so it is false only if the line just run cleared
    // it. The search stops on "end_obj:" itself and the caller's ++i steps past it; if there is
    // none, the rest of the script is skipped.
    if (g_instIsStillAlive) return;
    while (lineIndex < script.numLines() && script.lines[lineIndex].token(0) != "end_obj:") ++lineIndex;
    ctx = kNoSlot;
}

}  // namespace

RwV3d Command::popVector() {
    const RwV3d given{popFloat(), popFloat(), popFloat()};
    // A quarter turn about x: (1, 2, 3) becomes (1, 3, -2).
    return {given.x, given.z, -given.y};
}

RwV3d Command::popPosition() { return popVector() + WorldMiddle; }

RwV3d Command::popScale() {
    const RwV3d given{popFloat(), popFloat(), popFloat()};
    // A size has no direction, so no sign changes: (1, 2, 3) becomes (1, 3, 2).
    return {given.x, given.z, given.y};
}

void cmd_funct_preprocessCmdFunctArray() {
    init_g_CmdFunctArray();
    // Must come before the sort, as a change of case can change the order that findCommand relies
    // on.
    for (cmdFunctEntry& row : g_CmdFunctArray) row.name = lowerCase(row.name);
    sortGlobalCommandArray();
}

void cmd_funct_releaseCmdFunctArray() { g_CmdFunctArray = {}; }

bool cmd_funct_executeScriptCommand(CpsLine& line, int& ctx) {
    g_instIsStillAlive = true;
    const cmdFunctEntry* row = findCommand(line.token(0));
    if (!row) return false;

    // Rewinding lets the same line run more than once. Taking the command word off then leaves
    // argsLeft with the arguments alone.
    CpsLine_resetPop(line);
    CpsLine_popStringNOAllocate(line);
    Command command{line, ctx, currentInstance(ctx)};
    if (row->needs == Needs::Instance && !command.self) return false;
    if (command.argsLeft() < row->count.least || command.argsLeft() > row->count.most) return false;

    if (row->exe) row->exe(command);
    return !command.refused;
}

void CParsedScript_makeCommandsLowercase(CParsedScript& script) {
    for (CpsLine& line : script.lines) {
        if (line.tokens.empty()) continue;
        for (char& c : line.tokens.front().text) c = lowerCase(c);
    }
}

void CParsedScript_instExecute(CParsedScript& script, int instIndex) {
    CParsedScript_makeCommandsLowercase(script);
    int ctx = instIndex;
    for (int i = 0; i < script.numLines(); ++i) {
        cmd_funct_executeScriptCommand(script.lines[i], ctx);
        cmd_funct_isInstStillAlive(script, i, ctx);
    }
}

void CParsedScript_execute(CParsedScript& script) { CParsedScript_instExecute(script, kNoSlot); }

void CParsedScript_load_exe_release(std::string_view path) {
    CParsedScript script;
    CParsedScript_loadScriptFromFile(script, path);
    CParsedScript_execute(script);
}

void CParsedScript_SetupAsExe(CParsedScript& script, int index, SetupPhase phase) {
    CParsedScript_makeCommandsLowercase(script);
    for (const CpsLine& line : script.lines) {
        if (line.numTokens() == 2 && line.token(0) == "setupas:") {
            inst_setCallBackWithKeyword(phase, index, line.token(1));
        }
    }
}

// Ignores case, so the script need not have been put in lower case first.
int CParsedScript_countCommandOccurrences(const CParsedScript& script, std::string_view command) {
    return static_cast<int>(std::ranges::count_if(
        script.lines, [command](const CpsLine& line) { return equalsIgnoringCase(line.token(0), command); }));
}
