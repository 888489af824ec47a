/*
 * Drives the steps that loading and saving share, from picking a slot to picking a file. A state's
 * handler draws, reads the pad and moves on through goTo. Checking and formatting count frames
 * down, so their message is up before the card is touched. examineCard stores the card's condition
 * in result and chkdir, and pollCard compares a fresh look with them, so a step that changes the
 * card must refresh both or it passes for a swapped card.
 */
#include "frontend/screens/card_screen.h"

#include "frame/clock.h"
#include "frontend/dialogue.h"
#include "frontend/save/save_summary.h"
#include "frontend/screens/widgets.h"
#include "frontend/text.h"

namespace {

constexpr RwRGBA kBoxFill{100, 100, 100, 200};
constexpr int kPollInterval = 8;

// Outside English a slot's label has two lines.
struct SlotLabel {
    std::string_view upper;
    float upperX = 0;
    std::string_view lower;
    float lowerX = 0;
};

// Indexed by slot first and language second, so slots count from 0.
constexpr ByLanguage<SlotLabel> kSlotLabels[] = {
    {{{"", 0, "MEMORY CARD SLOT A", 50},
      {"fente pour", 90, "MEMORY CARD N=1", 55},
      {"MEMORY CARD-", 83, "steckplatz 1", 76},
      {"ranura para", 83, "MEMORY CARD 1", 69},
      {"ingresso", 104, "MEMORY CARD 1", 69}}},
    {{{"", 0, "MEMORY CARD SLOT B", 345},
      {"fente pour", 410, "MEMORY CARD N=2", 375},
      {"MEMORY CARD-", 403, "steckplatz 2", 396},
      {"ranura para", 403, "MEMORY CARD 2", 389},
      {"ingresso", 424, "MEMORY CARD 2", 389}}},
};

constexpr Localized kListHeader{"CHOOSE SAVE GAME FILE", "CHOISIR BLOC DE SAUVEGARDE", "BITTE SPEICHERBLOCK WÄHLEN",
                                "ELIGE EL BLOQUE PARA PARTIDAS GUARDADAS", "SCEGLI BLOCCO PARTITA SALVATA"};
constexpr Localized kFileLine{"FILE %i", "BLOC %i", "BLOCK %i", "BLOCK %i", "BLOCCO %i"};

void drawSlotLabel(int slot, RwRGBA colour) {
    const SlotLabel label = kSlotLabels[slot].current();
    print_Text({label.upperX, 103}, label.upper, colour, kRowScale, kRowScale);
    drawRowAt(slot, {label.lowerX, label.upper.empty() ? 115.0f : 123.0f}, label.lower, colour, kRowScale);
    text_y_pos[slot] = 115;
}

void printListText(float x, float y, std::string_view text) { print_Text({x, y}, text, kHighlightColour, 0.6f, 0.6f); }

void printListLine(float y, std::string_view text) {
    // Centres by reckoning 10 units a character: a line of 21 characters starts 105 left of the
    // middle.
    printListText(kScreenMiddleX - 5 * static_cast<float>(text.size()), y, text);
}

// Steps `value` with two buttons, as far as its ends.
void stepWithin(int& value, int first, int last, PadButton back, PadButton on) {
    // With both buttons pressed, `back` wins unless the value is already at `first`. A press
    // against an end gives 0 and no sound.
    const int step = wasPressed(back) && value > first ? -1 : wasPressed(on) && value < last ? 1 : 0;
    value += step;
    if (step != 0) PAD_EVENT_SCROLL = true;
}

void runNoCard(CardScreen& screen, CardMessage message) {
    screen.show(message);
    screen.offerRetry(screen.saving ? TEXT_CONTINUE_NO_SAVE : TEXT_CONTINUE);
}

void runDamagedCard(CardScreen& screen) {
    if (screen.chkdir == CardResult::IoError) {
        screen.show(CardMessage::UnusableCard);
        screen.offerRetry(TEXT_CONTINUE_NO_SAVE);
        return;
    }

    if (screen.chkdir == CardResult::Damaged) {
        screen.show(screen.saving ? CardMessage::SaveForeignCard : CardMessage::LoadForeignCard);
    } else {
        screen.show(screen.saving ? CardMessage::SaveDamagedCard : CardMessage::LoadDamagedCard);
    }
    const Answer answer = screen.askYesNo(CardScreen::kAnswersBelow);
    if (answer == Answer::First) {
        // Must be set before the state runs: with ftimer at 0, runFormat would go straight to the
        // outcome left in result2.
        screen.ftimer = CardScreen::kWorkFrames;
        screen.goTo(CardState::Format);
    } else if (answer != Answer::Waiting) {
        screen.resetTo(CardState::SlotChoice);
    }
}

// Only a card that is still damaged: the player may have changed it since he agreed.
void formatCard(CardScreen& screen) {
    screen.result = checkMemCard(screen.slot);
    // A card that is no longer damaged is left as it is and reported as a failed format.
    screen.result2 = screen.result == CardResult::Damaged ? formatMemCard(screen.slot) : CardResult::FormatFailed;
    // Refreshes the values that pollCard compares, since the format has just changed the card.
    if (screen.saving && screen.result2 == CardResult::Ok) screen.examineCard();
}

void runFormat(CardScreen& screen) {
    if (screen.ftimer > 0) {
        screen.show(CardMessage::Formatting);
        // Counting from 30, the fifteenth frame brings ftimer to 15 and formats; the message then
        // stays for 15 more.
        if (--screen.ftimer == CardScreen::kWorkMark) formatCard(screen);
    } else if (screen.result2 != CardResult::Ok) {
        screen.show(CardMessage::FormatFailed);
        if (screen.dismissed()) screen.leave();
    } else {
        screen.show(CardMessage::Formatted);
        --screen.formatTimer;
        // A success moves on by itself after 60 frames, or sooner on A; a failure waits for a
        // button.
        if (!screen.accepted() && screen.formatTimer > 0) return;
        screen.examineCard();
        screen.formatTimer = CardScreen::kNoticeFrames;
        screen.startCheck(CardScreen::kWorkFrames);
    }
}

}  // namespace

void CardScreen::drawFixedPart(const Localized& title) const {
    if (!saving && LOAD_FROM_MAIN) {
        render_Vortex();
    } else {
        render_Dimmer(kDimmerAlpha);
    }
    render_Pad_Msg();
    drawTitle(40, localize(title));
    for (const int labelled : {kCardSlotA, kCardSlotB}) drawSlotLabel(labelled, rowColour(labelled == slot));
    render_DataBox(40, 260, 570, 128, kBoxFill);
    render_MsgBox(40, 155, 570, 84, kBoxFill);
}

void CardScreen::show(CardMessage message, float top) const {
    display_memCardMsg(message, slot + 1, 45, top, 15, kHighlightColour, kSmallScale, kSmallScale);
}

void CardScreen::showSummary() const { print_DorrelData(saveGames, filelist); }

Answer CardScreen::ask(float top, std::initializer_list<std::string_view> answers) {
    const int lastAnswer = kFirstAnswer + static_cast<int>(answers.size()) - 1;
    // The cursor may come from a longer question: with two answers the last row is 3, so a 4 is
    // pulled back.
    if (i > lastAnswer) i = lastAnswer;

    // Rows 0 and 1 belong to the slot labels, so answers are numbered from 2.
    int row = kFirstAnswer;
    for (const std::string_view answer : answers) {
        drawRow(row, top + 20 * (row - kFirstAnswer), answer, rowColour(row == i), kSmallScale);
        ++row;
    }
    render_Tri(i, kSmallScale);

    // Moves after the drawing, so the new row shows in the next frame, yet A in this frame already
    // answers for it. A outranks B when both are released.
    stepWithin(i, kFirstAnswer, lastAnswer, kPadUp, kPadDown);
    if (accepted()) return i == kFirstAnswer ? Answer::First : i == kSecondAnswer ? Answer::Second : Answer::Third;
    return cancelled() ? Answer::Back : Answer::Waiting;
}

// The release is not taken, so a second call in the same frame is true again.
bool CardScreen::accepted() {
    if (wasReleased(kPadA)) PAD_EVENT_SELECT = true;
    return wasReleased(kPadA);
}

bool CardScreen::cancelled() {
    if (wasReleased(kPadB)) PAD_EVENT_CANCEL = true;
    return wasReleased(kPadB);
}

void CardScreen::goTo(CardState next) {
    state = next;
    // display_memCardMsg compares the message alone; without this, the same message for the other
    // slot would keep the old letter.
    GLOBAL_TEXT_TEST = true;
}

void CardScreen::goTo(CardState next, int cursor) {
    i = cursor;
    goTo(next);
}

void CardScreen::startCheck(int frames) {
    mtimer = frames;
    goTo(CardState::Check);
}

void CardScreen::startWork(CardState next) {
    stimer = kWorkFrames;
    goTo(next);
}

// Drops a slot or file that was moved to but not confirmed through rememberChoice, and puts the
// cursor on the second answer.
void CardScreen::resetTo(CardState next) {
    slot = lastslot;
    filelist = lastblock;
    ftimer = mtimer = stimer = 0;
    wait = kEntryFrames;
    goTo(next, kSecondAnswer);
}

void CardScreen::leave() {
    // The next opening thus starts with the five-frame wait. Below, a save screen ignores
    // LOAD_FROM_MAIN and goes back to the pause menu.
    resetTo(CardState::Entry);
    (saving ? SAVE_MENU_FLAG : LOAD_MENU_FLAG) = false;
    (!saving && LOAD_FROM_MAIN ? MAIN_MENU_FLAG : PAUSE_MENU_FLAG) = true;
}

void CardScreen::examineCard() {
    result = checkMemCard(slot);
    chkdir = listMemCardGames(slot, 0, saveGames);
}

void CardScreen::rememberChoice() {
    lastslot = slot;
    lastblock = filelist;
}

void CardScreen::pollCard() {
    // Relies on the enum's order: Entry, SlotChoice and Check are 0 to 2 and are not watched.
    if (state <= CardState::Check || framecnt % kPollInterval != 0) return;
    const CardResult check = checkMemCard(slot);
    const CardResult listing = listMemCardGames(slot, 0, saveGames);
    if (check == result && listing == chkdir) return;

    PAD_EVENT_SELECT = true;
    // A removed card, or a different listing under the same check result, leads back to the slots.
    // A card in another condition is checked afresh, as when one is put in during NoCard.
    if (check == result || check == CardResult::NoCard) {
        goTo(CardState::SlotChoice);
    } else {
        startCheck();
    }
}

void CardScreen::runSharedState() {
    switch (state) {
    case CardState::Entry:
        if (--wait < 1) goTo(CardState::SlotChoice);
        break;
    case CardState::NoCard:
        runNoCard(*this, chkdir == CardResult::NotStandard ? CardMessage::WrongDevice : CardMessage::NoCard);
        break;
    case CardState::NotStandard: runNoCard(*this, CardMessage::NotStandard); break;
    case CardState::DamagedCard: runDamagedCard(*this); break;
    case CardState::Format: runFormat(*this); break;
    default: break;
    }
}

Answer CardScreen::runSlotChoice() {
    render_Tri(slot, kRowScale);
    stepWithin(slot, kCardSlotA, kCardSlotB, kPadLeft, kPadRight);
    if (accepted()) return Answer::First;
    return cancelled() ? Answer::Back : Answer::Waiting;
}

bool CardScreen::runCheck() {
    show(CardMessage::Checking);
    if (mtimer > 0) {
        --mtimer;
        return false;
    }

    examineCard();
    if (result == CardResult::NotStandard) {
        goTo(CardState::NotStandard, kFirstAnswer);
    } else if (result == CardResult::NoCard) {
        goTo(CardState::NoCard, kFirstAnswer);
    } else if (result == CardResult::Damaged) {
        // Decided before the listing is looked at, so a damaged card whose listing gave IoError
        // also comes here, and runDamagedCard calls it unusable. The cursor starts on No, so an
        // immediate A declines the format.
        goTo(CardState::DamagedCard, kSecondAnswer);
    } else if (chkdir == CardResult::IoError) {
        goTo(CardState::IoError);
    }
    // True when no fault changed the state. The caller must then move on: with mtimer at 0, the
    // next frame would examine the card again.
    return state == CardState::Check;
}

bool CardScreen::runFileList() {
    printListLine(160, localize(kListHeader));
    printListLine(190, substitute(localize(kFileLine), {filelist}));
    if (filelist < kLastSaveFile) printListText(370, 190, ">");
    if (filelist > kFirstSaveFile) printListText(255, 190, "<");
    showSummary();

    stepWithin(filelist, kFirstSaveFile, kLastSaveFile, kPadLeft, kPadRight);
    // Read directly and not through accepted(), so this A asks for no sound.
    if (wasReleased(kPadA)) return true;
    if (cancelled()) resetTo(CardState::SlotChoice);
    return false;
}

void CardScreen::offerRetry(std::string_view giveUp) {
    // Retry runs the full 120-frame check; B returns to the slots with the last confirmed one
    // selected.
    switch (ask(kAnswersBelow, {TEXT_RETRY, giveUp})) {
    case Answer::First: startCheck(); break;
    case Answer::Second: leave(); break;
    case Answer::Back: resetTo(CardState::SlotChoice); break;
    default: break;
    }
}
