/*
 * Draws one level's name as a menu row and steps the level number left or right. The number
 * belongs to the calling menu; what is shared is unlocked, which drawing a line sets to tell
 * whether that level can be started. A caller should therefore draw the number before relying on
 * the flag.
 */
#include "frontend/screens/level_select.h"

#include "frame/level_request.h"
#include "frontend/screens/widgets.h"

namespace {

constexpr float kLineTop = 30;
constexpr int kMissingLevel = 17;

// Each line has its own left edge, set by hand, so a changed text needs a new x.
struct LevelLine {
    std::string_view text;
    float x;
};

// From level 1, and in English whatever the language.
constexpr LevelLine kLevelLines[] = {
    {"LEVEL 1: KNIGHT'S HOME", 195},    {"LEVEL 2: THIEVES' WOODS", 167},  {"LEVEL 3: WIZARDS' TOWER", 174},
    {"LEVEL 4: SNOWY TOWN", 202},       {"LEVEL 5: DRAGON'S CAVE", 181},   {"LEVEL 6: ZARN'S AMUSEMENT PARK", 110},
    {"LEVEL 7: GHOST SHIP", 202},       {"LEVEL 8: JACK IN THE BOX", 167}, {"LEVEL 9: VORLAK'S CASTLE INTERIOR", 104},
    {"LEVEL 10: VORLAK'S CASTLE", 160}, {"LEVEL 11: BIG TOP", 216},        {"LEVEL 12: MONSTER MAKER", 174},
    {"LEVEL 13: REFINERY", 209},        {"LEVEL 14: EVIL ROBOT", 195},     {"LEVEL 15: FINAL BATTLE", 181},
    {"LEVEL 16: DORREL'S HOUSE", 167},  {"LEVEL 17: NOT AVAILABLE", 105},  {"LEVEL 18: MONSTERDEMO", 230},
    {"LEVEL 19: GLIMMDEMO", 230},
};

}  // namespace

void choose_Level(int lvl, int row) {
    // Set before the range check, so the row has its height even when no line is drawn.
    text_y_pos[row] = kLineTop;
    // A number outside the table also leaves unlocked as it was.
    if (lvl < kFirstLevel || lvl > std::ssize(kLevelLines)) return;
    const LevelLine& line = kLevelLines[lvl - kFirstLevel];
    unlocked = lvl != kMissingLevel;
    // The unavailable level is drawn at scale 1 instead of the row scale.
    drawRowAt(row, {line.x, kLineTop}, line.text, kTextColour, unlocked ? kRowScale : 1.0f);
}

bool stepLevelSelect(int& lvl) {
    if (!wasPressed(kPadRight | kPadLeft)) return false;
    lvl = wrapAround(lvl + (wasPressed(kPadRight) ? 1 : -1), kFirstLevel, kLastLevel);
    return true;
}
