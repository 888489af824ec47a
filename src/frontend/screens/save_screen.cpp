// The save screen. Every way out leads back to the pause menu.
#include "frontend/save/save_summary.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/card_screen.h"
#include "frontend/screens/screens.h"
#include "frontend/screens/widgets.h"
#include "platform/console/os.h"

namespace {

// In this file result holds what a check of the card found, and result2 how the listing, writing
// or creating of files went.
CardScreen screen{.saving = true};
// Frames left for the notice that the files were created. runCreate refills it when the notice
// closes.
int ctimer = CardScreen::kNoticeFrames;

MemCardGame& chosenFile() { return screen.saveGames[screen.filelist]; }

void runSlotChoice() {
    const Answer answer = screen.runSlotChoice();
    if (answer == Answer::First) screen.startCheck();
    if (answer == Answer::Back) screen.leave();
}

void runCheck() {
    if (!screen.runCheck()) return;
    if (screen.result == CardResult::Ok) {
        // A failed mount of the directory leads to the offer to create the files. Results other
        // than Ok skip this and the corruption check and go straight to the listing.
        if (screen.chkdir == CardResult::MountFailed) return screen.goTo(CardState::NoFiles);
        checkCorruptGame(screen.slot, 0);
    }
    screen.result2 = listMemCardGames(screen.slot, 0, screen.saveGames);
    getSaveInfo(screen.saveGames);
    screen.goTo(areAllSaveFilesUsed(screen.saveGames) ? CardState::AllUsed : CardState::FileList,
                CardScreen::kSecondAnswer);
}

void runFileList() {
    if (!screen.runFileList()) return;
    PAD_EVENT_SELECT = true;
    screen.rememberChoice();
    // A full card matters only for a new file. Overwriting is let through, as the file already has
    // its place on the card.
    const bool tooFull = chosenFile().empty && screen.result == CardResult::NoRoom;
    screen.goTo(tooFull ? CardState::TooFull : CardState::ConfirmWrite, CardScreen::kFirstAnswer);
}

void runConfirmWrite() {
    screen.show(chosenFile().empty ? CardMessage::ConfirmWrite : CardMessage::ConfirmOverwrite);
    screen.showSummary();
    const Answer answer = screen.askYesNo(CardScreen::kAnswersInside);
    if (answer == Answer::First) {
        screen.startWork(chosenFile().empty ? CardState::WriteNew : CardState::Overwrite);
    } else if (answer != Answer::Waiting) {
        // NO and B both come here; only Waiting keeps the question open.
        screen.resetTo(CardState::FileList);
    }
}

// The player agreed to a new file, not to replacing one that has turned up since.
bool isNumberStillFree() {
    // The order matters: the listing refreshes saveGames, and chosenFile() then reads the fresh
    // entry.
    return listMemCardGames(screen.slot, 0, screen.saveGames) == CardResult::Ok && chosenFile().empty;
}

CardResult writeFile() {
    const SaveRecord record = resumableSnapshot();
    // The card may have been changed since the file was chosen, so it is checked again just before
    // the write. NoRoom passes, because a full card can still take an overwrite.
    const CardResult check = checkMemCard(screen.slot);
    if (check != CardResult::Ok && check != CardResult::NoRoom) return check;
    if (screen.state == CardState::WriteNew && !isNumberStillFree()) return CardResult::WriteFailed;

    // The outcome is held in a variable because the card is read again before returning. That
    // happens after a failed write too, so the summaries match what is on the card.
    const CardResult written = saveMemCardGame(chosenFile(), saveFileName(screen.filelist), record);
    screen.rememberChoice();
    getSaveInfo(screen.saveGames);
    screen.examineCard();
    return written;
}

// YES goes back through the whole card check instead of repeating the write, so a card that was
// swapped or pulled is noticed first.
void offerToWriteAgain() {
    screen.show(screen.state == CardState::WriteNew ? CardMessage::WriteFailed : CardMessage::OverwriteFailed);
    const Answer answer = screen.askYesNo(CardScreen::kAnswersBelow);
    if (answer == Answer::First) {
        getSaveInfo(screen.saveGames);
        screen.startCheck();
    } else if (answer != Answer::Waiting) {
        screen.leave();
    }
}

void runWrite() {
    if (screen.stimer > 0) {
        screen.show(CardMessage::Writing);
        screen.showSummary();
        // The comparison uses the value before the decrement, so the write happens once, in the
        // frame that starts at the mark. The frames before it have already put the message on the
        // screen, and the countdown then runs on to zero before the verdict shows.
        if (screen.stimer-- == CardScreen::kWorkMark) screen.result2 = writeFile();
    } else if (screen.result2 == CardResult::Ok) {
        screen.show(CardMessage::Written, 180);
        screen.showSummary();
        if (screen.dismissed()) screen.leave();
    } else {
        offerToWriteAgain();
    }
}

// A pulled card must not take the screen away before it has said how the save went.
bool owesVerdict() {
    // The verdict is owed while the timer runs and for as long as a failure is being shown. A
    // successful write ends it, and the card is polled again while the success message is up.
    const bool writing = screen.state == CardState::WriteNew || screen.state == CardState::Overwrite;
    return writing && (screen.stimer > 0 || screen.result2 != CardResult::Ok);
}

void runTooFull() {
    screen.show(CardMessage::TooFull);
    switch (screen.ask(CardScreen::kAnswersBelow, {TEXT_RETRY, TEXT_CONTINUE_NO_SAVE, TEXT_MANAGE_MEMORY_CARD})) {
    case Answer::First: screen.startCheck(); break;
    case Answer::Second: screen.leave(); break;
    case Answer::Third: screen.goTo(CardState::Manage, CardScreen::kSecondAnswer); break;
    case Answer::Back: screen.resetTo(CardState::FileList); break;
    case Answer::Waiting: break;
    }
}

void runManage() {
    screen.show(CardMessage::ConfirmManage);
    const Answer answer = screen.askYesNo(CardScreen::kAnswersInside);
    // The last argument asks for the console's own menu after the reset, which is where its memory
    // cards are managed.
    if (answer == Answer::First) OSResetSystem(kResetHot, 0, true);
    if (answer != Answer::Waiting) screen.goTo(CardState::FileList, CardScreen::kSecondAnswer);
}

void runNoFiles() {
    screen.show(CardMessage::OfferToCreate);
    const Answer answer = screen.askYesNo(CardScreen::kAnswersBelow);
    if (answer == Answer::First) {
        screen.startWork(CardState::Create);
    } else if (answer != Answer::Waiting) {
        screen.resetTo(CardState::SlotChoice);
    }
}

// A failed check is stored in result2 as FormatFailed, so runCreate has only one value to look at
// for both kinds of failure.
void createFiles() {
    screen.result = checkMemCard(screen.slot);
    screen.result2 = screen.result == CardResult::Ok ? createMemCardGames(screen.slot, 0) : CardResult::FormatFailed;
}

void runCreate() {
    if (screen.stimer > 0) {
        screen.show(CardMessage::Creating);
        if (screen.stimer-- == CardScreen::kWorkMark) createFiles();
    } else if (screen.result2 != CardResult::Ok) {
        screen.show(CardMessage::CreateFailed);
        if (screen.dismissed()) screen.leave();
    } else {
        screen.show(CardMessage::Created);
        --ctimer;
        // The notice closes on accept or when its frames run out, whichever comes first.
        if (!screen.accepted() && ctimer > 0) return;
        ctimer = CardScreen::kNoticeFrames;
        getSaveInfo(screen.saveGames);
        screen.goTo(CardState::FileList);
    }
}

void runAllUsed() {
    screen.show(CardMessage::AllFilesUsed);
    switch (screen.ask(CardScreen::kAnswersBelow, {TEXT_RETRY, TEXT_CONTINUE})) {
    case Answer::First: screen.startCheck(); break;
    // With every file used, going on to the list means choosing one to overwrite.
    case Answer::Second: screen.goTo(CardState::FileList); break;
    case Answer::Back: screen.goTo(CardState::SlotChoice); break;
    // Only two answers are offered, so what is left is mainly Waiting.
    default: break;
    }
}

}  // namespace

void render_SaveMenu() {
    screen.drawFixedPart(kSaveGameText);
    // Polling comes before the switch, so the state handled below is the one that holds after the
    // card has been looked at.
    if (!owesVerdict()) screen.pollCard();

    switch (screen.state) {
    case CardState::SlotChoice: runSlotChoice(); break;
    case CardState::Check: runCheck(); break;
    case CardState::FileList: runFileList(); break;
    case CardState::ConfirmWrite: runConfirmWrite(); break;
    case CardState::WriteNew:
    case CardState::Overwrite: runWrite(); break;
    case CardState::TooFull: runTooFull(); break;
    case CardState::Manage: runManage(); break;
    case CardState::NoFiles: runNoFiles(); break;
    case CardState::Create: runCreate(); break;
    case CardState::AllUsed: runAllUsed(); break;
    case CardState::IoError:
        screen.show(CardMessage::IoError);
        if (screen.dismissed()) screen.leave();
        break;
    // States that have no case of their own here are left to CardScreen.
    default: screen.runSharedState(); break;
    }
}
