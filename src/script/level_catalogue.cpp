/*
 * Keeps an indexed list of levels and turns a chosen entry into a loaded world and its placed
 * objects. The two stages share g_curLvlScriptInfo: g_lvlTOC_loadLevelByIndex resets it, runs the
 * level script and loads the world, then g_curLvlScriptInfo_load_tom picks a placement script by
 * the stored difficulty and runs it. The second stage therefore has to follow the first.
 */
#include "script/level_catalogue.h"

#include "frame/archive.h"
#include "frame/engine_utils.h"
#include "frame/scene.h"
#include "frame/text.h"
#include "script/commands/dispatcher.h"
#include "world/level.h"
#include "world/waypoints.h"

namespace {

constexpr std::size_t kExtensionLength = 4;

// Only the one character before the extension decides, so "LEVEL10" also counts as the first of four parts.
void loadWorldParts(std::string path) {
    // For "town0.bsp" this is 4, the place of the 0. For a very short path it wraps round, so the
    // length test has to come before the indexing.
    const std::size_t digit = path.size() - kExtensionLength - 1;
    if (path.size() <= kExtensionLength + 1 || path[digit] != '0') {
        Scene.parts[0] = BspLoad(path);
        return;
    }
    for (RpWorld*& part : Scene.parts) {
        // The first part is tried without asking whether its file exists; a later part without a
        // file is skipped and leaves its pointer alone.
        const bool expected = path[digit] == '0' || hffFexist(path);
        if (RpWorld* loaded = expected ? BspLoad(path) : nullptr) part = loaded;
        ++path[digit];
    }
}

void loadWorld(const std::string& path) {
    _setTexturePath(path, "textures");
    loadWorldParts(path);
    Scene.world = Scene.parts[0];
    WorldMiddle_calculate();
}

std::string_view placementPath() {
    const auto difficulty = static_cast<std::size_t>(g_curLvlScriptInfo.difficulty);
    // Difficulty::None is 255, beyond the three paths, and so gives an empty path.
    if (difficulty >= g_curLvlScriptInfo.tomPath.size()) return {};
    return g_curLvlScriptInfo.tomPath[difficulty];
}

}  // namespace

bool g_lvlTOC_init(int count) {
    g_lvlTOC.assign(count > 0 ? count : 0, {});
    g_curLvlTOCIndex = count > 0 ? 0 : -1;
    return count >= 0;
}

int g_lvlTOC_addElement(std::string_view name, std::string_view path) {
    if (g_curLvlTOCIndex < 0 || g_curLvlTOCIndex >= std::ssize(g_lvlTOC)) return 0;
    g_lvlTOC[g_curLvlTOCIndex] = {lowerCase(name), std::string(path)};
    return g_curLvlTOCIndex++;
}

bool g_lvlTOC_loadLevelByIndex(int index, Difficulty difficulty) {
    if (index < 0 || index >= std::ssize(g_lvlTOC) || g_lvlTOC[index].scriptPath.empty()) return false;
    g_curLvlScriptInfo = {};
    CParsedScript_load_exe_release(g_lvlTOC[index].scriptPath);
    // Set after the script has run, so these values replace whatever it left there.
    g_curLvlScriptInfo.difficulty = difficulty;
    g_curLvlScriptInfo.levelIndex = index;
    if (!g_curLvlScriptInfo.bspPath.empty()) loadWorld(g_curLvlScriptInfo.bspPath);
    return true;
}

void g_curLvlScriptInfo_load_tom() {
    CParsedScript script;
    CParsedScript_loadScriptFromFile(script, placementPath());

    g_AIScriptPath_release();
    g_AIPath_release();
    // Counted before the script runs, because the tables are sized before its commands fill them.
    const int waypoints = CParsedScript_countCommandOccurrences(script, "begin_ai_object:");
    const int connectors = CParsedScript_countCommandOccurrences(script, "begin_ai_connector:");
    if (waypoints > 0) g_AIPath_init(waypoints);
    if (connectors > 0) g_AIScriptPath_init(connectors);

    CParsedScript_execute(script);

    if (waypoints > 0 || connectors > 0) g_AIScriptPath_calcFromScipt();
    g_AIScriptPath_release();
}
