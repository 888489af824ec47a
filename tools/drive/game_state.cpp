/*
 * Describes the game as it stands in one line of JSON, put together as plain text from the inside
 * out. Small helpers turn numbers, strings and points into JSON, and larger ones join those pieces
 * into lists and objects. A value given to object() must already be JSON, because only its name is
 * quoted there. The game's globals are read without a lock, so the game must stand still
 * meanwhile.
 */
#include "drive/game_state.h"

#include <cmath>
#include <utility>
#include <vector>

#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/memory.h"
#include "frame/text.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "platform/console/os.h"
#include "script/object_catalogue.h"
#include "world/cutscene/timeline.h"

namespace {

using Texts = std::vector<std::string>;

// The opening bracket is the one character present at first, so a longer text means that an item
// came before and a comma is due. {"1", "2"} gives "[1, 2]", and no items give "[]".
std::string joined(const Texts& items, char open, char close) {
    std::string text(1, open);
    for (const std::string& item : items) text += text.size() > 1 ? ", " + item : item;
    return text + close;
}

std::string list(const Texts& items) { return joined(items, '[', ']'); }

std::string quoted(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        const bool plain = c >= ' ' && c <= '~' && c != '"' && c != '\\';
        json += plain ? std::string(1, c) : formatText("\\u%04x", static_cast<unsigned char>(c));
    }
    return json + '"';
}

std::string object(std::initializer_list<std::pair<const char*, std::string>> fields) {
    Texts items;
    for (const auto& [name, value] : fields) items.push_back(quoted(name) + ": " + value);
    return joined(items, '{', '}');
}

// JSON cannot write infinity or NaN, so they become null. Nine significant digits are enough to
// get the same float back.
std::string number(float value) { return std::isfinite(value) ? formatText("%.9g", value) : "null"; }

std::string point(const RwV3d& v) { return list({number(v.x), number(v.y), number(v.z)}); }

std::string screens() {
    const std::pair<const char*, bool> flags[] = {
        {"MAIN_MENU_FLAG", MAIN_MENU_FLAG},
        {"OPTION_MENU_FLAG", OPTION_MENU_FLAG},
        {"EXTRA_OPTION_MENU_FLAG", EXTRA_OPTION_MENU_FLAG},
        {"CONTROLLER_MENU_FLAG", CONTROLLER_MENU_FLAG},
        {"LOAD_MENU_FLAG", LOAD_MENU_FLAG},
        {"PAUSE_MENU_FLAG", PAUSE_MENU_FLAG},
        {"JOURNAL_MENU_FLAG", JOURNAL_MENU_FLAG},
        {"SAVE_MENU_FLAG", SAVE_MENU_FLAG},
        {"GAME_OVER_FLAG", GAME_OVER_FLAG},
        {"CREDIT_MENU", CREDIT_MENU},
        {"CHAR_FLAG", CHAR_FLAG},
        {"MENU_FLAG", MENU_FLAG},
        {"INFO_FLAG", INFO_FLAG},
        {"INTRO_TEXT", INTRO_TEXT},
        {"PAUSE_FROM_DIALOG", PAUSE_FROM_DIALOG},
    };
    Texts names;
    for (const auto& [name, set] : flags) {
        if (set) names.push_back(quoted(name));
    }
    return list(names);
}

std::string quests() {
    Texts words;
    for (const int* word : questWords()) words.push_back(std::to_string(*word));
    return list(words);
}

std::string objects() {
    Texts items;
    for (const Instance& each : inst) {
        // Dead slots are left out, so entries must be matched by "slot" and not by their position
        // in the list.
        if (!isAlive(&each)) continue;
        items.push_back(object(
            {{"slot", std::to_string(each.index)}, {"type", quoted(typeName(&each))}, {"pos", point(each.pos)}}));
    }
    return list(items);
}

}  // namespace

std::string_view typeName(const Instance* object) {
    const objTOCElement* type = g_objTOC_entry(object->tocIndex);
    // An entry found under kUntyped names the object only if that object has an atomic. Without a
    // usable entry, its kind decides between the two bracketed names.
    if (type && (object->tocIndex != kUntyped || object->atomic)) return type->name;
    return object->kind == InstanceKind::Particles ? "(pool)" : "(code)";
}

std::array<int*, 28> questWords() {
    // Binds by reference, so the pointers lead to the live words and writing through them changes
    // the quest record. The binding must name every member: a record with more or fewer words
    // stops the build here.
    auto& [w0, w1, w2, w3, w4, w5, w6, w7, w8, w9, w10, w11, w12, w13, w14, w15, w16, w17, w18, w19, w20, w21, w22, w23,
           w24, w25, w26, w27] = dorrelPuzzles;
    return {&w0,  &w1,  &w2,  &w3,  &w4,  &w5,  &w6,  &w7,  &w8,  &w9,  &w10, &w11, &w12, &w13,
            &w14, &w15, &w16, &w17, &w18, &w19, &w20, &w21, &w22, &w23, &w24, &w25, &w26, &w27};
}

std::string gameStateJson() {
    using std::to_string;
    // The fields come out in the order written. A hero who is not alive gives null instead of a
    // position.
    return object({
        {"frame", to_string(framecnt)},
        {"level", to_string(level)},
        {"instances", to_string(numinst)},
        {"hero", isAlive(dorrelInst) ? point(dorrelInst->pos) : "null"},
        {"health", to_string(dorrelStats.health)},
        {"lives", to_string(dorrelStats.lives)},
        {"gems", to_string(dorrelStats.totalGems)},
        {"questNum", to_string(questNum)},
        {"quests", quests()},
        {"cinematic", number(cinematic)},
        {"screens", screens()},
        {"poolFree", to_string(enginePoolFreeBytes())},
        {"heapFree", to_string(OSCheckHeap(OSGetCurrentHeap()))},
        {"objects", objects()},
    });
}
