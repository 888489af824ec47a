/*
 * Checks both memory card slots once a frame and keeps the player on a black screen of messages
 * until a card is usable or the player goes on without one. Each pass of runBootCardCheck reads
 * the controller, examines the slots, acts on the buttons and then draws, so the buttons are
 * judged by the offers of the screen drawn in the pass before. Drawing a screen also sets those
 * offers and, for the questions and the formatting itself, picks the next screen. All of this is
 * shared through `state`.
 */
#include "frame/main/boot_card_check.h"

#include <array>
#include <string>

#include "frame/main_camera.h"
#include "frame/pad.h"
#include "frontend/boxes.h"
#include "frontend/dialogue.h"
#include "frontend/language.h"
#include "frontend/save/memory_card.h"
#include "frontend/screens/disc_error.h"
#include "frontend/text.h"
#include "platform/console/os.h"
#include "platform/engine/render_state.h"

namespace {

// In the font, + * and \ are the A, Y and B buttons. %c is the slot's letter.
constexpr char kNoCard[] =
    "Memory Card is not inserted. Insert Memory Card or press the + button to continue without saving.:";
constexpr char kNotSupported[] =
    "The device in Slot %c is not supported. Insert Memory Card or press the + button to continue without saving.:";
constexpr char kAllFilesUsed[] =
    "The Memory Card in Slot %c already contains the maximum allowed Dorrel Lantern Crossings save files. New files "
    "cannot be created, but existing files may be loaded and overwritten. Insert another Memory Card or press the + "
    "button to continue.:";
constexpr char kIncompatible[] =
    "The Memory Card in Slot %c is incompatible with the Dorrel Lantern Crossings save file. Insert another Memory "
    "Card or press the + button to continue without saving.:";
constexpr char kNoRoom[] =
    "There is insufficient space to save new files. Dorrel Lantern Crossings requires 1 free file and 3 free blocks to "
    "save new files. Existing files may be loaded and overwritten. Insert another Memory Card, press the + Button to "
    "Continue without Saving, or press the \\ Button to Manage Memory Card.:";
constexpr char kOtherMarket[] =
    "Memory card in Memory Card Slot %c is formatted for another market. To save a Dorrel Lantern Crossings file, you "
    "will need to format the memory card. Insert another memory card, or press the + button to continue without "
    "saving, or press the * button to format memory card.:";
constexpr char kDamaged[] =
    "Memory card in Memory Card Slot %c is damaged and cannot be used. Insert another memory card or press the + "
    "button to continue without saving.:";
constexpr char kCorrupt[] =
    "Memory card in Memory Card Slot %c is corrupt. Insert another memory card, or press the + button to continue "
    "without saving, or press the * button to format memory card.:";
constexpr char kFormatting[] =
    "Formatting memory card. Do not remove Memory Card in Memory Card Slot %c, reset or switch off the console.:";
constexpr char kFormatComplete[] = "Format complete. Press the + button to continue.:";
constexpr char kFormatFailed[] = "Format failed. Retry?:";
constexpr char kConfirmFormat[] =
    "Formatting the Memory Card will erase all previously saved data. Do you wish to proceed with formatting?:";

constexpr float kTextScale = 0.7f;
constexpr float kLineStep = 20.0f;

enum class Screen { Report = 0, Formatting = 1, FormatComplete = 2, FormatFailed = 3, ConfirmFormat = 4 };

struct SlotReport {
    CardResult check = CardResult::NoCard;
    CardResult list = CardResult::Ok;  // the finer reason
};

// What the screen last drawn lets the buttons do.
struct Offers {
    bool question = false;  // A answers it, instead of going on
    bool manage = false;
    bool format = false;
};

struct CardCheck {
    int inputDelay = 30;  // so that a button that skipped the movies does not skip this as well
    bool cursorOnYes = false;
    Screen screen = Screen::Report;
    Offers offers;
    int formatSlot = kCardSlotA;
    std::array<SlotReport, 2> slots;
};
CardCheck state;

// A card that cannot take a new save for want of a file number, or of the right sectors, counts as none.
SlotReport examine(int slot) {
    MemCardGames table;
    // A braced list is evaluated from left to right, so the card is checked before its games are
    // listed into `table`, which the next test reads.
    const SlotReport report{checkMemCard(slot), listMemCardGames(slot, 0, table)};
    // A card whose check says NoRoom keeps that result, and with it the screen that offers the
    // card manager. Otherwise used-up file numbers become NoCard, with NoRoom as the reason for
    // reportNoCard.
    if (report.check != CardResult::NoRoom && areAllSaveFilesUsed(table))
        return {CardResult::NoCard, CardResult::NoRoom};
    if (report.check == CardResult::NotStandard) return {CardResult::NoCard, CardResult::Incompatible};
    return report;
}

// The first slot with that result in that field; -1 for none.
int findSlot(CardResult SlotReport::*field, CardResult result) {
    for (const int slot : {kCardSlotA, kCardSlotB}) {
        if (state.slots[slot].*field == result) return slot;
    }
    return -1;
}

void showMessage(std::string_view message, int slot = kCardSlotA) {
    // The slots number from 0, so slot 1 gives 'A' + 1, the letter B.
    display_Text(substitute(message, {'A' + slot}), 0, 45.0f, 160.0f, kLineStep, kTextColour, kTextScale, kTextScale);
}

void reportNoCard() {
    constexpr struct {
        CardResult reason;
        const char* message;
    } kReasons[] = {
        {CardResult::NotStandard, kNotSupported},
        {CardResult::NoRoom, kAllFilesUsed},
        {CardResult::Incompatible, kIncompatible},
    };
    // The reasons are tried in order, and slot A comes before slot B within each, so an
    // unsupported device in B is named before a full card in A. With no match in either slot the
    // plain message stands.
    for (const auto& [reason, message] : kReasons) {
        if (const int slot = findSlot(&SlotReport::list, reason); slot >= 0) return showMessage(message, slot);
    }
    showMessage(kNoCard);
}

void reportDamagedCard(int slot) {
    const CardResult reason = state.slots[slot].list;
    state.formatSlot = slot;
    // The offer of Y matches the message: the one for IoError is the only one of the three that
    // names no format button.
    state.offers.format = reason != CardResult::IoError;
    showMessage(reason == CardResult::Damaged   ? kOtherMarket
                : reason == CardResult::IoError ? kDamaged
                                                : kCorrupt,
                slot);
}

void report() {
    // A card without room in either slot goes before a damaged one, even when the damaged one is
    // in slot A.
    if (findSlot(&SlotReport::check, CardResult::NoRoom) >= 0) {
        state.offers.manage = true;
        showMessage(kNoRoom);
    } else if (const int slot = findSlot(&SlotReport::check, CardResult::Damaged); slot >= 0) {
        reportDamagedCard(slot);
    } else {
        reportNoCard();
    }
}

// The card is checked again first: it may have been swapped for a sound one since the player agreed.
void format() {
    showMessage(kFormatting, state.formatSlot);
    CardResult result = checkMemCard(state.formatSlot);
    if (result == CardResult::Damaged) result = formatMemCard(state.formatSlot);
    // A check that comes back Ok leads to FormatComplete without any formatting; a failed format,
    // or any other result of the check, leads to the retry question.
    state.screen = result == CardResult::Ok ? Screen::FormatComplete : Screen::FormatFailed;
}

void askToFormat(std::string_view question, float answersY) {
    state.offers.question = true;
    showMessage(question);
    const auto colour = [](bool chosen) { return chosen ? kHighlightColour : kTextColour; };
    print_TextCentered({0.0f, answersY}, TEXT_YES, colour(state.cursorOnYes), kTextScale, kTextScale);
    print_TextCentered({0.0f, answersY + kLineStep}, TEXT_NO, colour(!state.cursorOnYes), kTextScale, kTextScale);

    if (padEdge & kPadUp) state.cursorOnYes = true;
    if (padEdge & kPadDown) state.cursorOnYes = false;
    // Yes leads to Formatting from both questions, and No back to the report. The cursor keeps its
    // place between questions, so a failed format asks for a retry with Yes still chosen.
    if (padEventCR()) state.screen = state.cursorOnYes ? Screen::Formatting : Screen::Report;
}

void runScreen() {
    RwRenderStateSet(kStateCullMode, RwCullMode::None);
    // Cleared before each drawing, so a screen allows only what it sets itself.
    state.offers = {};
    switch (state.screen) {
    case Screen::Report: report(); break;
    case Screen::Formatting: format(); break;
    case Screen::FormatComplete: showMessage(kFormatComplete); break;
    case Screen::FormatFailed: askToFormat(kFormatFailed, 220.0f); break;
    case Screen::ConfirmFormat: askToFormat(kConfirmFormat, 280.0f); break;
    }
}

// True when the player goes on.
bool takeButtons() {
    // The loop counts the delay down before this test, so with 30 the first 29 passes ignore the
    // buttons and the 30th takes them.
    if (state.inputDelay > 0) return false;
    // On a question screen A belongs to askToFormat, so it must not end the check here.
    if (!state.offers.question && takeRelease(kPadA)) return true;
    if (state.offers.manage && takeRelease(kPadB)) OSResetSystem(kResetHot, 0, true);
    if (state.offers.format && takeRelease(kPadY)) {
        state.screen = Screen::ConfirmFormat;
        GLOBAL_TEXT_TEST = true;
    }
    return false;
}

}  // namespace

void runBootCardCheck() {
    while (true) {
        _handlePad();
        SkyOrAllPads();
        if (state.inputDelay > 0) --state.inputDelay;

        state.slots = {examine(kCardSlotA), examine(kCardSlotB)};
        // A usable card ends the check only on the report screen. After a format the card may well
        // be usable, yet FormatComplete stays up until A is pressed, and a question waits for its
        // answer.
        if (state.screen == Screen::Report && findSlot(&SlotReport::check, CardResult::Ok) >= 0) return;
        if (takeButtons()) return;

        showOnBlack(runScreen);
        checkReboot();
    }
}
