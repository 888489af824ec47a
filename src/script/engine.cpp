/*
 * Starts and stops the script system: starting prepares the command table, empties what earlier
 * scripts filled and then runs the master script.
 */
#include "script/engine.h"

#include "script/commands/dispatcher.h"
#include "script/level_catalogue.h"
#include "script/object_catalogue.h"
#include "script/types/registry.h"
#include "world/waypoints.h"

namespace {

void forgetLevels() {
    g_lvlTOC = {};
    g_curLvlTOCIndex = -1;
    g_curLvlScriptInfo = {};
}

}  // namespace

bool ps2ScriptEngine_init(std::string_view masterScript) {
    cmd_funct_preprocessCmdFunctArray();
    g_objTOC_release();
    g_objCBArray_init();
    g_AIScriptPath_clear();
    g_AIPath_clear();
    forgetLevels();
    // Comes last, since the script's commands need the prepared table and fill the lists cleared
    // above.
    CParsedScript_load_exe_release(masterScript);
    return true;
}

void ps2ScriptEngine_release() {
    g_objTOC_release();
    forgetLevels();
    g_objCBArray_release();
    cmd_funct_releaseCmdFunctArray();
}
