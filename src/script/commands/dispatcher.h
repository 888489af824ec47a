// Runs parsed scripts. Every line is a command word ending in a colon, then its arguments. A word that is not in the
// table is ignored and a line that its command refuses has no effect: a script never stops on a bad line.
//
// The lines of one run share a context word, whose meaning depends on the script:
//   placement, level, master, properties   the slot of the current instance (or the waypoint being filled), -1 for none
//   dialogue                               dialogue number * 256 + line number
//   cutscene actions                       1 on entry; a timed command whose time has not come sets it to 0
#pragma once

#include <string_view>

#include "script/reader.h"
#include "script/types/setup_phase.h"

// Cleared when a type's setup ends the instance being placed; the rest of its block is then skipped.
inline bool g_instIsStillAlive = true;

// Builds the command table at engine start, and releases it.
void cmd_funct_preprocessCmdFunctArray();
void cmd_funct_releaseCmdFunctArray();

// Runs one line, whose command word must be in lower case already. True when a command accepted it.
bool cmd_funct_executeScriptCommand(CpsLine& line, int& ctx);

void CParsedScript_makeCommandsLowercase(CParsedScript& script);

// Run every line: with no current instance, with the given one, or straight from a file.
void CParsedScript_execute(CParsedScript& script);
void CParsedScript_instExecute(CParsedScript& script, int instIndex);
void CParsedScript_load_exe_release(std::string_view path);

// Runs only the "setupAs:" lines, in the given phase. The index is a catalogue index while loading, else a slot.
void CParsedScript_SetupAsExe(CParsedScript& script, int index, SetupPhase phase);

// How many lines begin with the command word.
int CParsedScript_countCommandOccurrences(const CParsedScript& script, std::string_view command);
