// The level's dialogue script and the speech box. The hint box (hints.h) shares the box state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/language.h"
#include "frontend/screen_flags.h"

struct Instance;

struct charDialogLine {
    static constexpr int kAnimScriptLength = 20;

    std::array<std::int8_t, kAnimScriptLength> animScript{-1};  // the speaker's clips, up to the first negative one
    std::string labelName;                                      // the cutscene played with the line; empty for none

    // Latin-1. An empty text shows no box: the line lasts until its cutscene unlocks the input.
    std::optional<std::string> textE, textF, textG, textS, textI;

    int speechIndex = -1;           // slot of the `speech` bank
    int speechLength = 0;           // frames for which the speaker moves his mouth
    std::int16_t nextSpeaker = -1;  // instance slot
    std::int8_t nextLine = -1;      // that speaker's line, from 0; -2 when the line names no speaker

    // In the current language.
    const std::optional<std::string>& text() const;
};

struct CharDialogEntry {
    std::vector<charDialogLine> lines;
};

struct CharDialogs {
    std::vector<CharDialogEntry> entries;  // one for each character; the last holds the level's hints
    std::int8_t currentLine = 0;           // the line that a talking character started last
};

inline CharDialogs g_charDialogs;

// Null when the script has no such entry or line.
charDialogLine* findDialogLine(int entry, int line);

// Replaces the table with that of the script at `path`. Does nothing when the path is empty.
void g_charDialog_load_script(std::string_view path);
void g_charDialog_free_script();

inline constexpr int kPageLines = 4;

// Stands in for a text that the disc lacks.
inline constexpr std::string_view kMissingText = "MISSING SCRIPT!!!!!";

inline bool skippable = false;  // the line may be ended before its sample has

inline std::string char_dialog;  // the text in the box
inline int char_length = 0;
inline std::string char_name;   // the speaker, as the player reads it
inline int dialog_index = 0;    // slot of the `speech` bank; -1 for none
inline int dialogChannel = -1;  // where that sample plays

// Set whenever the text of a box or card message changes: it is laid out again at its next drawing.
inline bool GLOBAL_TEXT_TEST = false;

// The start and the character count of each line of the page.
inline std::array<int, kPageLines> GLOBAL_TEXT_start_index{};
inline std::array<int, kPageLines> GLOBAL_TEXT_end_index{};

// Opens the speech box on a line of the speaker's entry, and parks the hero.
void init_Speech(Instance* speaker, int line);

// One frame of the speech box, while CHAR_FLAG is set: with its text, or with subtitles off the voice alone.
void render_Text(std::string_view name, std::string_view text);
void render_Speech();

// Closes any speech or hint box at once, stops its sample and sets ENABLE_CONTROL.
void destroy_Font();

// The same, and forgets the text and the speaker's name: for the level switch, and for a hint left behind.
void clearDialogText();
