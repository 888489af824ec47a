/*
 * Looks up lines of the level's dialogue table, picks their text by language and swaps the table
 * when another script is loaded.
 */
#include "frontend/dialogue.h"

#include "script/commands/dispatcher.h"

const std::optional<std::string>& charDialogLine::text() const {
    // Static, since the caller gets a reference that must outlive the call.
    static const std::optional<std::string> kNone;
    const ByLanguage<const std::optional<std::string>*> texts{&textE, &textF, &textG, &textS, &textI};
    return texts.current() ? *texts.current() : kNone;
}

charDialogLine* findDialogLine(int entry, int line) {
    auto& entries = g_charDialogs.entries;
    if (entry < 0 || entry >= std::ssize(entries)) return nullptr;
    auto& lines = entries[entry].lines;
    return line >= 0 && line < std::ssize(lines) ? &lines[line] : nullptr;
}

void g_charDialog_load_script(std::string_view path) {
    if (path.empty()) return;
    // Pointers from findDialogLine die here.
    g_charDialog_free_script();
    CParsedScript_load_exe_release(path);
}

void g_charDialog_free_script() { g_charDialogs.entries.clear(); }
