// The levels that the master script lists, and the files that the current level's script names.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct lvlTOCElement {
    std::string name;        // lower case
    std::string scriptPath;  // empty until the master script fills the element
};

// Element i is level i + 1.
inline std::vector<lvlTOCElement> g_lvlTOC;
inline int g_curLvlTOCIndex = -1;  // the element that the next "path2_lvl:" fills

// Chooses the placement script. The player's hard setting is another matter: it never changes what is placed.
enum class Difficulty { Easy = 0, Medium = 1, Hard = 2, None = 255 };

// A path that the level script does not give is empty.
struct lvlScriptInfo {
    int levelIndex = -1;
    Difficulty difficulty = Difficulty::None;
    std::string bspPath;                 // the world; a name ending in 0 is the first of up to four parts
    std::array<std::string, 3> tomPath;  // placement scripts, by difficulty
    std::string actPath;                 // cutscene actions
    std::string datPath;                 // dialogue
};

inline lvlScriptInfo g_curLvlScriptInfo;

// Replaces the catalogue with that many empty elements. False, and no catalogue, for a negative count.
bool g_lvlTOC_init(int count);

// Fills the next element and returns its index; 0 when there is none left.
int g_lvlTOC_addElement(std::string_view name, std::string_view path);

// Runs the level's script and loads its world into `Scene`. False when the catalogue has no such level.
bool g_lvlTOC_loadLevelByIndex(int index, Difficulty difficulty);

// Runs the current level's placement script, which creates its objects and its waypoint graph.
void g_curLvlScriptInfo_load_tom();
