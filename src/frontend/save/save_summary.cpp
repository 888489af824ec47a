#include "frontend/save/save_summary.h"

#include "frame/level_request.h"
#include "frontend/boxes.h"
#include "frontend/level_titles.h"
#include "frontend/text.h"

namespace {

constexpr float kScale = 0.7f;

constexpr Localized kNotFound[] = {
    {"DORREL LANTERN CROSSINGS", "DORREL LANTERN CROSSINGS", "DATEN FÜR DORREL LANTERN", "DORREL LANTERN CROSSINGS",
     "DATI DORREL LANTERN"},
    {"DATA NOT FOUND", "DONNEES INTROUVABLES", "CROSSINGS NICHT GEFUNDEN", "NO SE ENCUENTRAN LOS DATOS",
     "CROSSINGS NON RILEVATI"},
};
constexpr Localized kFileName{"DORREL SAVE %i", "SAUVEGARDE DORREL %i", "DORREL SPIELSTAND %i",
                              "PARTIDA GUARDADA DE DORREL %i", "DORREL: SALVATAGGIO %i"};
constexpr ByLanguage<float> kFileNameX{229, 187, 187, 124, 173};
constexpr Localized kUnreadable{"DATA CANNOT BE READ", "DONNEES ILLISIBLES", "DATEN NICHT LESBAR",
                                "NO SE PUEDEN LEER LOS DATOS", "DATI ILLEGGIBILI"};

void printLine(float y, std::string_view text) { printByCount(y, text, kHighlightColour, kScale); }

}  // namespace

void getSaveInfo(const MemCardGames& table) {
    for (std::size_t number = kFirstSaveFile; number < table.size(); ++number) {
        if (table[number].empty) continue;
        SaveRecord record;
        // A failed read fills nothing, so the level and progress left in the record are not this file's: they would
        // list it at the current level and 0%, or, were every file read into one record, as the file read before it.
        // Such a file is listed as unreadable instead.
        saveUnreadable[number] = loadMemCardGame(table[number], record) != CardResult::Ok;
        levelArray[number] = record.resumeLevel;
        percentage[number] = record.progress;
    }
}

void print_DorrelData(const MemCardGames& table, int number) {
    if (table[number].empty) {
        printLine(300, localize(kNotFound[0]));
        printLine(330, localize(kNotFound[1]));
        return;
    }

    const std::string name = substitute(localize(kFileName), {number});
    print_Text({kFileNameX.current(), 270}, name, kHighlightColour, kScale, kScale);
    if (saveUnreadable[number]) {
        printLine(310, localize(kUnreadable));
        return;
    }

    if (levelArray[number] < kFirstLevel || levelArray[number] > kLastLevel) levelArray[number] = level;
    const std::string title = levelTitle(levelArray[number]);
    if (title.empty()) return;
    printLine(310, title);
    printLine(350, substitute(localize(kOverallProgress), {percentage[number]}));
}
