/*
 * Turns the player's quest and gem records into the text of the journal's pages. One constant
 * table, kPages, holds for each page its level, its gem total and up to three quest lines, and the
 * lookups between page and level number read the same table. A quest line names its label, when it
 * may be revealed, and where its count comes from. readJournalPage brings these together with the
 * live values in dorrelPuzzles and dorrelStats, so a page reflects progress at the moment it is
 * read.
 */
#include "frontend/screens/journal_pages.h"

#include "frame/level_request.h"
#include "frontend/level_titles.h"
#include "frontend/quest_progress.h"
#include "frontend/text.h"
#include "hero/stats.h"

namespace {

// The labels carry no numbers of their own: countLine adds the count and the goal behind them, in
// the same form for every language.
constexpr Localized kDoor{"OPEN DIMENSION DOOR", "OUVRIR LA PORTE DES MONDES", "DIMENSIONSTÜR ÖFFNEN",
                          "ABRE LA PUERTA DIMENSIONAL", "APRI LA PORTA DIMENSIONALE"};
constexpr Localized kArmour{"KNIGHT'S ARMOR", "ARMURE DU CHEVALIER", "RÜSTUNG DES RITTERS", "ARMADURA DEL CABALLERO",
                            "ARMATURA DEL CAVALIERE"};
constexpr Localized kArchers{"ARCHERS DEFEATED", "ARCHERS VAINCUS", "SCHÜTZEN BESIEGT", "ARQUEROS DERROTADOS",
                             "ARCIERI SCONFITTI"};
constexpr Localized kDragonKeys{"DRAGON'S KEYS", "CLES DU DRAGON", "DRACHENSCHLÜSSEL", "LLAVES DEL DRAGÓN",
                                "CHIAVI DEL DRAGO"};
constexpr Localized kGold{"GOLD COLLECTED", "OR RAMASSE", "GOLD GESAMMELT", "ORO RECOGIDO", "ORO RACCOLTO"};
constexpr Localized kSword{"FREE THE SWORD", "LIBERER L'EPEE", "SCHWERT BEFREIEN", "LIBERA LA ESPADA",
                           "LIBERA LA SPADA"};
constexpr Localized kOrbs{"ORB GENERATOR", "GENERATEUR D'ORBES", "KUGELGENERATOR", "GENERADOR DE ORBES",
                          "GENERATORE DI SFERE"};
constexpr Localized kKeys{"KEYS COLLECTED", "CLES RAMASSEES", "SCHLÜSSEL GESAMMELT", "LLAVES RECOGIDAS",
                          "CHIAVI RACCOLTE"};
constexpr Localized kDragon{"DEFEAT DRAGON", "VAINCRE LE DRAGON", "DRACHEN BESIEGEN", "DERROTA AL DRAGÓN",
                            "SCONFIGGI IL DRAGO"};
constexpr Localized kCannon{"CANNON PIECES", "PIECES DU CANON", "KANONENTEILE", "PIEZAS DEL CAÑÓN",
                            "PEZZI DEL CANNONE"};
constexpr Localized kTicket{"TICKET", "BILLET", "EINTRITTSKARTE", "ENTRADA", "BIGLIETTO"};
constexpr Localized kRingRace{"FINISH RING RACE", "FINIR LA COURSE D'ANNEAUX", "RINGRENNEN BEENDEN",
                              "ACABA LA CARRERA DE AROS", "FINISCI LA GARA DI ANELLI"};
constexpr Localized kBrodun{"DEFEAT BRODUN", "VAINCRE BRODUN", "BRODUN BESIEGEN", "DERROTA A BRODUN",
                            "SCONFIGGI BRODUN"};
constexpr Localized kFactory{"FACTORY SHUT DOWN", "USINE ARRETEE", "FABRIK STILLGELEGT", "FÁBRICA DETENIDA",
                             "FABBRICA FERMATA"};
constexpr Localized kKeyCards{"KEY CARDS", "CARTES D'ACCES", "SCHLÜSSELKARTEN", "TARJETAS DE ACCESO",
                              "TESSERE D'ACCESSO"};
constexpr Localized kGiantRobot{"FREE GIANT ROBOT", "LIBERER LE ROBOT GEANT", "RIESENROBOTER BEFREIEN",
                                "LIBERA AL ROBOT GIGANTE", "LIBERA IL ROBOT GIGANTE"};
constexpr Localized kEvilRobot{"DEFEAT EVIL ROBOT", "VAINCRE LE ROBOT MALEFIQUE", "BÖSEN ROBOTER BESIEGEN",
                               "DERROTA AL ROBOT MALVADO", "SCONFIGGI IL ROBOT MALVAGIO"};
constexpr Localized kShip{"TAKE OVER THE SHIP", "PRENDRE LE VAISSEAU", "SCHIFF ÜBERNEHMEN", "TOMA EL BARCO",
                          "CONQUISTA LA NAVE"};
constexpr Localized kSeals{"DESTROY SEALS", "DETRUIRE LES SCEAUX", "SIEGEL ZERSTÖREN", "DESTRUYE LOS SELLOS",
                           "DISTRUGGI I SIGILLI"};
constexpr Localized kGuardian{"FREE THE GUARDIAN", "LIBERER LA GARDIENNE", "WÄCHTERIN BEFREIEN", "LIBERA AL GUARDIÁN",
                              "LIBERA LA CUSTODE"};
constexpr Localized kTests{"SPIRIT TESTS", "EPREUVES DES ESPRITS", "GEISTERPRÜFUNGEN", "PRUEBAS DEL ESPÍRITU",
                           "PROVE DELLO SPIRITO"};
constexpr Localized kVorlak{"DEFEAT VORLAK", "VAINCRE VORLAK", "VORLAK BESIEGEN", "DERROTA A VORLAK",
                            "SCONFIGGI VORLAK"};
constexpr Localized kGems{"GEMS COLLECTED", "GEMMES RAMASSEES", "JUWELEN GESAMMELT", "GEMAS RECOGIDAS",
                          "GEMME RACCOLTE"};

// A line stays a secret until one of its `given` quests has been given, or one of its `done` quests done.
struct Reveal {
    // Both fields are masks, so several quests can be joined with | in one condition.
    int given = 0;
    int done = 0;
};

// With both masks at 0 the line has no secret and is shown from the start.
constexpr Reveal kAlways{};
constexpr Reveal onceGiven(int quests) { return {.given = quests}; }
constexpr Reveal onceDone(int quests) { return {.done = quests}; }

// The table gives only as many lines as a level needs. The slots left over are filled with these
// defaults, and the null label marks them as unused.
struct QuestLine {
    const Localized* label = nullptr;
    Reveal reveal;
    // Names a field of QuestProgress rather than an address, so the table can be constant while
    // the value is read from dorrelPuzzles at display time.
    int QuestProgress::*counter = nullptr;
    int goal = 1;
    int quest = 0;  // without a counter, the count is whether this is done
};

// A line for a quest that is simply done or not, shown as 0/1 or 1/1. Only the label's address is
// kept, so it must be an object that lasts as long as the table, like the constants above.
constexpr QuestLine deed(const Localized& label, Reveal reveal, Quest quest) {
    return {&label, reveal, nullptr, 1, quest};
}

struct PageLayout {
    int level;
    // With 0 the page has no gem line at all.
    int gems;  // how many the level holds
    QuestLine quests[3];
};

using Q = QuestProgress;
// The quests that open the dragon's keys line. They are tested as done, not as given, so accepting
// one of them does not reveal it.
constexpr int kKeyQuests = kQuestArmour | kQuestArchers | kQuestGold | kQuestTower;

// The position in this table is the page number, so reordering it reorders the journal. It must
// have exactly kJournalPages entries: a missing one would be filled with zeros and pass for a page
// of level 0. The gem totals add up to 2342, the number the credits give, so a change to one of
// them affects that line too.
constexpr PageLayout kPages[kJournalPages] = {
    {kHouseLevel, 0, {{&kDoor, kAlways, &Q::houseStage, kLastHouseStage}}},
    {kKnightsLevel,
     414,
     {{&kArmour, onceGiven(kQuestArmour), &Q::armourPieces, kArmourPiecesGoal},
      {&kArchers, onceGiven(kQuestArchers), &Q::archersDefeated, kArchersGoal},
      {&kDragonKeys, onceDone(kKeyQuests), &Q::medievalQuestsDone, kMedievalQuestsGoal}}},
    {kJesterLevel,
     322,
     {{&kGold, onceGiven(kQuestGold), &Q::goldCoins, kGoldCoinsGoal},
      {&kSword, onceGiven(kQuestSword), &Q::swordRockPieces, kSwordRockPiecesGoal}}},
    {kTowerLevel, 101, {{&kOrbs, onceGiven(kQuestTower), &Q::orbGemsDestroyed, kOrbGemsGoal}}},
    {kThievesLevel, 369, {{&kKeys, onceGiven(kQuestKingKeys), &Q::kingKeys, kKingKeysGoal}}},
    {kDragonsLevel, 0, {{&kDragon, kAlways, &Q::dragonsDefeated, kDragonsGoal}}},
    {kFairgroundLevel,
     343,
     {{&kCannon, onceGiven(kQuestCannon), &Q::carnivalPiecesFound, kCarnivalPiecesGoal},
      {&kTicket, onceDone(kQuestCannon | kQuestRingRace3), &Q::carnivalQuestsDone, kCarnivalQuestsGoal}}},
    {kBigTopLevel, 145, {{&kRingRace, onceGiven(kQuestRingRace1), &Q::ringContestState, kRingRacesGoal}}},
    {kJackLevel, 0, {deed(kBrodun, onceGiven(kQuestJack), kQuestJack)}},
    {kDynamoLevel,
     337,
     {{&kFactory, onceGiven(kQuestFactoryPower), &Q::factoryPowerOn, 1},
      {&kKeyCards, onceDone(kQuestFactoryPower | kQuestRobotKeys), &Q::factoryQuestsDone, kFactoryQuestsGoal}}},
    {kRobotKeysLevel, 311, {deed(kGiantRobot, kAlways, kQuestRobotKeys)}},
    {kRobotBossLevel, 0, {deed(kEvilRobot, kAlways, kQuestRobot)}},
    {kShipLevel, 0, {deed(kShip, kAlways, kQuestShip)}},
    {kCastleLevel, 0, {{&kSeals, onceGiven(kQuestSeals), &Q::sealsBroken, kSealsGoal}}},
    {kSpiritTestsLevel,
     0,
     {deed(kGuardian, onceGiven(kQuestSpiritTests), kQuestSpiritTests),
      {&kTests, onceGiven(kQuestSpiritTests), &Q::spiritTestsPassed, kSpiritTestsGoal}}},
    {kFinalBattleLevel, 0, {deed(kVorlak, kAlways, kQuestVorlak)}},
};

// For 12 gems of the knight's level in English this gives "GEMS COLLECTED: 12/414".
std::string countLine(const Localized& label, int count, int goal) {
    return localize(label) + substitute(": %i/%i", {count, goal});
}

std::string questLine(const QuestLine& line) {
    // An unused slot gives an empty string, which keeps its row on the page blank.
    if (!line.label) return {};
    const auto [given, done] = line.reveal;
    // The first test lets the kAlways lines through. Every other line in the table sets one mask
    // and leaves the other at 0, so keeping it secret relies on a mask of 0 counting as neither
    // given nor done.
    if ((given | done) != 0 && !isQuestGiven(given) && !isQuestDone(done)) return "? ? ?";
    // Without a counter, the yes or no of isQuestDone becomes the count, 1 or 0.
    return countLine(*line.label, line.counter ? dorrelPuzzles.*line.counter : isQuestDone(line.quest), line.goal);
}

}  // namespace

// The journal steps through pages with this to find the level whose visited flag to test.
int getReverseLevel(int page) { return page >= 0 && page < kJournalPages ? kPages[page].level : page; }

int getLevel(int levelNumber) {
    for (int page = 0; page < kJournalPages; ++page) {
        if (kPages[page].level == levelNumber) return page;
    }
    // Page 0 is the house, so an unknown level opens the journal there.
    return 0;
}

// Unlike getReverseLevel, this does not check the page, which must be from 0 to 15. The journal
// gets its pages from getLevel and from its own bounded search, and both keep to that range.
JournalPage readJournalPage(int page) {
    const auto& [shown, gems, quests] = kPages[page];
    // The gems always take the fourth line, below any blank quest rows. Their count is looked up
    // by level number, not by page.
    return {levelTitle(shown),
            {questLine(quests[0]), questLine(quests[1]), questLine(quests[2]),
             gems > 0 ? countLine(kGems, dorrelStats.levelGems[shown], gems) : std::string()}};
}
