// The pause menu, and the lifeless copy of it that a paused speech or hint box shows.
#include "frame/level_request.h"
#include "frontend/box_state.h"
#include "frontend/screens/level_select.h"
#include "frontend/screens/screens.h"
#include "frontend/screens/setting_rows.h"
#include "frontend/screens/widgets.h"
#include "frontend/text.h"
#include "hero/stats.h"
#include "world/cutscene/timeline.h"

namespace {

// The list and the question share one cursor, so YES and NO have numbers of their own, clear of
// the list. 12 belongs to no row.
enum Row {
    kRowContinue = 1,
    kRowQuit,
    kRowLoad,
    kRowSave,
    kRowSubtitles,
    kRowSound,
    kRowMusic,
    kRowExit,
    kRowJournal,
    kRowRumble,
    kRowLevelSelect,
    kRowYes = 13,
    kRowNo,
};

constexpr Localized kPaused{"PAUSED", "PAUSE", "PAUSE", "PAUSA", "PAUSA"};
constexpr Localized kContinue{"CONTINUE", "CONTINUER", "WEITER", "CONTINUAR", "CONTINUA"};
constexpr Localized kQuit{"QUIT GAME", "QUITTER LA PARTIE", "SPIEL BEENDEN", "ABANDONAR PARTIDA", "ESCI DAL GIOCO"};
constexpr Localized kExit{"EXIT LEVEL", "QUITTER NIVEAU", "LEVEL VERLASSEN", "SALIR DEL NIVEL", "ESCI DAL LIVELLO"};
constexpr Localized kAreYouSure{"ARE YOU SURE?", "TU ES SUR ?", "BIST DU SICHER?", "]ESTÁS SEGURO?", "SEI SICURO?"};

// Where EXIT LEVEL leads from each level: to its world's first level, and from there home.
constexpr int kExitLevels[] = {0, 16, 1, 1, 1, 1, 16, 16, 6, 16, 16, 6, 16, 12, 12, 16};
constexpr int kBossLevels[] = {kDragonsLevel, kJackLevel, kRobotBossLevel, kFinalBattleLevel};

int cursor = kRowContinue;
bool normalMenu = true;  // the list is shown, not the question
bool toQuit = false;     // what the question is about
bool toExit = false;
bool firstTime = true;
int level_index = kFirstLevel;
RumbleTest rumbleTest;

// Boss levels have no way out. The range test also guards the lookup in answerYes: kExitLevels has
// 16 entries, so level 15 is the last that passes, and level 16, where several exits lead, has no
// exit itself.
bool canExitLevel() {
    for (const int boss : kBossLevels) {
        if (level == boss) return false;
    }
    return level >= kFirstLevel && level < std::ssize(kExitLevels);
}

// Decides the colour of a row, whether the cursor may stop on it and whether it can be accepted.
// Numbers outside the list, such as 0, count as enabled, and moveCursor needs that for its loop to
// end past the top row.
bool isEnabled(int row) {
    const bool inCutscene = cinematic > 0.0f;
    if (row == kRowExit) return !inCutscene && canExitLevel();
    return !inCutscene || (row != kRowQuit && row != kRowLoad && row != kRowSave);
}

// ---- Drawing

constexpr float rowTop(Row row) { return 110 + 24 * (row - kRowContinue); }

void drawBackdrop() {
    render_Dimmer(kDimmerAlpha);
    render_Pad_Msg();
    drawTitle(30, localize(kPaused));
    drawTitle(55, substitute("DORREL @%i", {dorrelStats.lives}));
}

// The colours come from a plain function pointer, so that the live menu and its lifeless copy can
// share the list. The lambdas passed in cannot capture anything and read the file's own cursor
// instead.
void drawList(RwRGBA (*colourOf)(Row)) {
    const auto draw = [colourOf](Row row, std::string_view text) {
        drawRow(row, rowTop(row), text, colourOf(row), kRowScale);
    };
    draw(kRowContinue, localize(kContinue));
    draw(kRowQuit, localize(kQuit));
    draw(kRowLoad, localize(kLoadGameText));
    draw(kRowSave, localize(kSaveGameText));
    draw(kRowSubtitles, subtitlesRowText());
    drawSoundSlider(kRowSound, rowTop(kRowSound), colourOf(kRowSound));
    drawMusicSlider(kRowMusic, rowTop(kRowMusic), colourOf(kRowMusic));
    draw(kRowExit, localize(kExit));
    draw(kRowJournal, localize(kJournalText));
    draw(kRowRumble, rumbleRowText());
    drawSliderBar(rowTop(kRowSound));
    drawSliderBar(rowTop(kRowMusic));
}

// A false toQuit means that the question is about leaving the level.
void drawQuestion() {
    print_TextCentered({0, 200}, localize(toQuit ? kQuit : kExit), kHighlightColour, kRowScale, kRowScale);
    print_TextCentered({0, 224}, localize(kAreYouSure), kHighlightColour, kRowScale, kRowScale);
    drawRow(kRowYes, 248, TEXT_YES, rowColour(cursor == kRowYes), kRowScale);
    drawRow(kRowNo, 272, TEXT_NO, rowColour(cursor == kRowNo), kRowScale);
}

void drawMenu() {
    drawBackdrop();
    if (normalMenu) {
        drawList([](Row row) { return isEnabled(row) ? rowColour(row == cursor) : kDisabledColour; });
    } else {
        drawQuestion();
    }
    if (cursor == kRowContinue && isCheatSwitchHeld()) {
        print_Text({440, 80}, CHEAT_ON ? "CHEAT ON" : "CHEAT OFF", kHighlightColour, 1, 1);
    }
    if (CHEAT_ON) choose_Level(level_index, kRowLevelSelect);
    render_Tri(cursor, kRowScale);
}

// ---- Ways out

void closeMenu() {
    // Quitting to the title uses this alone; resumePlay gives control back to the player as well.
    menuOff();
    rumbleTest.end();
}

void resumePlay() {
    closeMenu();
    ENABLE_CONTROL = true;
}

void goToLevel(int wanted) {
    resumePlay();
    // The menu outlives the level, so the cursor is put back for the next pause.
    cursor = kRowContinue;
    requestLevelNow(wanted);
}

// The cursor is left alone, so the menu comes back on the row that opened the other screen.
void openScreen(bool& flag) {
    PAD_EVENT_SELECT = true;
    PAUSE_MENU_FLAG = false;
    flag = true;
    rumbleTest.end();
}

// ---- The list

void moveCursor() {
    const int step = cursorStep();
    if (step == 0) return;
    // Moving the cursor cuts a running buzz short. While rumble is off, the next RumbleTest::run
    // sets the flag again, so the test is still due when rumble is switched on.
    menu::test = false;
    // In a cutscene, a step down from CONTINUE passes 2, 3 and 4, which are disabled, and stops on
    // 5, the subtitles.
    do cursor += step;
    while (!isEnabled(cursor));
    // The level row can be reached only with cheats on. CONTINUE, the rumble row and the level row
    // are enabled at all times, so wrapping cannot land on a disabled row.
    cursor = wrapAround(cursor, kRowContinue, CHEAT_ON ? kRowLevelSelect : kRowRumble);
}

bool accepted() { return isEnabled(cursor) && padEventCR(); }

// The cursor starts on NO, so pressing accept again by accident only returns to the list.
void ask(bool& subject) {
    normalMenu = false;
    subject = true;
    cursor = kRowNo;
}

void runContinueRow() {
    // Acting on the release means that A is already up when play resumes.
    if (wasReleased(kPadA)) {
        PAD_EVENT_SELECT = true;
        resumePlay();
        commitPlaySettings();
    }
    if (!isCheatSwitchHeld()) return;
    if (wasPressed(kCheatSwitchOn)) {
        CHEAT_ON = true;
        ++dorrelStats.lives;
    }
    if (wasPressed(kCheatSwitchOff)) CHEAT_ON = false;
}

void actOnRow() {
    switch (cursor) {
    case kRowContinue: runContinueRow(); break;
    case kRowQuit:
    case kRowExit:
        if (accepted()) ask(cursor == kRowQuit ? toQuit : toExit);
        break;
    case kRowLoad:
    case kRowSave:
        if (!accepted()) break;
        openScreen(cursor == kRowLoad ? LOAD_MENU_FLAG : SAVE_MENU_FLAG);
        // The title screen sets this to true for the same load screen, so it has to be cleared
        // here.
        LOAD_FROM_MAIN = false;
        // Going to the load or save screen keeps the setting changes made so far, and B can no
        // longer drop them afterwards. The journal row opens its screen without this commit.
        commitPlaySettings();
        break;
    case kRowSubtitles: runToggle(subtitlesIndex, SUBTITLES); break;
    case kRowSound: runSoundSlider(); break;
    case kRowMusic:
        inMusicMenu = true;
        runMusicSlider();
        break;
    case kRowJournal:
        if (!accepted()) break;
        openScreen(JOURNAL_MENU_FLAG);
        checkJournalLevel = true;
        break;
    case kRowRumble: runToggle(vibrationIndex, RUMBLE_ON); break;
    case kRowLevelSelect:
        // A frame that steps the level number does not start the level as well, because the accept
        // button is not looked at then.
        if (!stepLevelSelect(level_index) && accepted() && unlocked) goToLevel(level_index);
        break;
    }
}

void runList() {
    rumbleTest.run();
    moveCursor();
    if (wasReleased(kPadB)) {
        PAD_EVENT_CANCEL = true;
        revertPlaySettings();  // first, so that the music comes back at its old volume
        resumePlay();
    }
    if (wasReleased(kPadStart)) {
        resumePlay();
        commitPlaySettings();
    }
    // Both flags are cleared before the row runs, and the volume rows raise their own again, so
    // neither outlasts the cursor's stay on its row.
    inSoundMenu = inMusicMenu = false;
    // B or START may have closed the menu just above, and then the row must not act on the same
    // press.
    if (PAUSE_MENU_FLAG) actOnRow();
}

// ---- The question

void backToList(Row row) {
    normalMenu = true;
    toQuit = toExit = false;
    cursor = row;
}

// The lookup stays inside the table because EXIT LEVEL could be accepted only while canExitLevel()
// held. backToList comes last because it clears toQuit, and it makes the next pause open on the
// list again.
void answerYes() {
    if (toQuit) {
        closeMenu();
        quitToTitle();
    } else {
        goToLevel(kExitLevels[level]);
    }
    backToList(kRowContinue);
}

void runQuestion() {
    cursor = wrapAround(cursor + cursorStep(), kRowYes, kRowNo);
    // Answering NO or pressing B returns the cursor to the row that raised the question.
    const Row asked = toQuit ? kRowQuit : kRowExit;
    if (padEventCR()) {
        if (cursor == kRowYes) return answerYes();
        PAD_EVENT_SELECT = true;
        backToList(asked);
    } else if (padEventSQ()) {
        PAD_EVENT_CANCEL = true;
        backToList(asked);
    }
}

// Each assignment doubles as the true result. START resumes too, but raises neither flag.
bool takeResume() {
    if (padEventSQ()) return PAD_EVENT_CANCEL = true;
    if (padEventST()) return true;
    if (padEventCR()) return PAD_EVENT_SELECT = true;
    return false;
}

}  // namespace

void render_PauseMenu() {
    // Gives B something to revert to on the very first pause. It runs once, because firstTime is
    // not set again.
    if (firstTime) commitPlaySettings();
    firstTime = false;

    // Input runs before drawing, so a question that has just been asked or answered already shows
    // in this frame.
    if (normalMenu) {
        runList();
    } else {
        runQuestion();
    }
    drawMenu();
}

void render_PauseMenu2() {
    // Once the player resumes, nothing more is drawn, and the box learns of it through
    // dialog::counter. The rows below are only drawn and never run, so no setting can change here.
    if (takeResume()) {
        PAUSE_FROM_DIALOG = false;
        dialog::counter = dialog::Pause::Resuming;
        return;
    }
    drawBackdrop();
    drawList([](Row row) { return row == kRowContinue ? kHighlightColour : kDisabledColour; });
    render_Tri(kRowContinue, kRowScale);
}
