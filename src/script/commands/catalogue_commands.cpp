// The keys of the master script, of the level scripts and of the object definitions.
#include <cstdint>

#include "script/commands/command_table.h"
#include "script/level_catalogue.h"
#include "script/object_catalogue.h"

namespace {

void totallevelsCmdExe(Command& command) { g_lvlTOC_init(static_cast<std::int16_t>(command.popInt())); }

void path2_lvlCmdExe(Command& command) {
    // Needs a statement of its own: two pops inside one call could run in either order and swap
    // the strings.
    const std::string_view name = command.popString();
    g_lvlTOC_addElement(name, command.popString());
}

// Objects point into the catalogue, so it cannot be replaced while there are any.
void path2_obdCmdExe(Command& command) {
    // Tested before anything is popped or replaced, so a refused line leaves the present catalogue
    // as it was.
    if (objectList) return command.refuse();
    g_objTOC_init(command.popString());
}

// These keys only store a path for the current level; a later line with the same key replaces it.
void path2_bspCmdExe(Command& command) { g_curLvlScriptInfo.bspPath = command.popString(); }
void path2_actCmdExe(Command& command) { g_curLvlScriptInfo.actPath = command.popString(); }
void path2_datCmdExe(Command& command) { g_curLvlScriptInfo.datPath = command.popString(); }

// The difficulty's value is the index into tomPath. Each handler below fixes one, because a table
// row holds a plain function pointer and has no room for an extra argument.
void setTomPath(Command& command, Difficulty difficulty) {
    g_curLvlScriptInfo.tomPath[static_cast<int>(difficulty)] = command.popString();
}
void path2e_tomCmdExe(Command& command) { setTomPath(command, Difficulty::Easy); }
// Serves both "path2_tom:" and "path2M_tom:", so if a script has both, the later line wins.
void path2m_tomCmdExe(Command& command) { setTomPath(command, Difficulty::Medium); }
void path2h_tomCmdExe(Command& command) { setTomPath(command, Difficulty::Hard); }

// A level's music is chosen by levelInit.
void path2_musicCmdExe(Command& command) { command.refuse(); }

void defineObj(Command& command) {
    // A braced list runs its pops from left to right, so the fields get the strings in the line's
    // order. The row asks for only three arguments, so the fourth pop may come after the last of
    // them.
    const ObjectDefinition definition{command.popString(), command.popString(), command.popString(),
                                      command.popString()};
    if (!g_objTOC_define(definition)) command.refuse();
}

}  // namespace

CommandTable catalogueCommands() {
    return {
        {"totallevels:", Needs::Nothing, exactly(1), totallevelsCmdExe},
        {"path2_lvl:", Needs::Nothing, exactly(2), path2_lvlCmdExe},
        {"path2_obd:", Needs::Nothing, exactly(1), path2_obdCmdExe},
        {"path2_bsp:", Needs::Nothing, exactly(1), path2_bspCmdExe},
        {"path2_music:", Needs::Nothing, exactly(1), path2_musicCmdExe},
        {"path2E_tom:", Needs::Nothing, exactly(1), path2e_tomCmdExe},
        {"path2_tom:", Needs::Nothing, exactly(1), path2m_tomCmdExe},
        {"path2M_tom:", Needs::Nothing, exactly(1), path2m_tomCmdExe},
        {"path2H_tom:", Needs::Nothing, exactly(1), path2h_tomCmdExe},
        {"path2_act:", Needs::Nothing, exactly(1), path2_actCmdExe},
        {"path2_dat:", Needs::Nothing, exactly(1), path2_datCmdExe},
        {"define_obj:", Needs::Nothing, atLeast(3), defineObj},
        {"echo:", Needs::Nothing, exactly(1)},
    };
}
