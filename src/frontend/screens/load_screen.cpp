// The load screen. The game in progress is not touched until a file has been read whole and found sound.
#include "frame/level_request.h"
#include "frontend/message_files.h"
#include "frontend/save/save_summary.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/card_screen.h"
#include "frontend/screens/screens.h"
#include "frontend/screens/widgets.h"

namespace {

CardScreen screen{.saving = false};
// Frames left for the notice that the file has been read; set back when the notice closes.
int ltimer = CardScreen::kNoticeFrames;

// Leaves without a game. If the load was started with LOAD_FROM_MAIN, the save data also goes back
// to its defaults and the flag is cleared.
void giveUp() {
    screen.leave();
    if (!LOAD_FROM_MAIN) return;
    LOAD_FROM_MAIN = false;
    setSaveGameDataToDefault();
}

void runSlotChoice() {
    const Answer answer = screen.runSlotChoice();
    if (answer == Answer::Back) giveUp();
    if (answer != Answer::First) return;

    // The messages are reloaded once and the flag cleared; the game over screen raises it again.
    if (LOAD_FROM_MAIN && GET_MEMCARDMSG_FLAG) {
        reloadCardMessages();
        GET_MEMCARDMSG_FLAG = false;
    }
    screen.startCheck();
}

void runCheck() {
    // False until the check has finished, so the steps below run once, not every frame.
    if (!screen.runCheck()) return;
    if (screen.chkdir == CardResult::MountFailed) return screen.goTo(CardState::NoMount);

    checkCorruptGame(screen.slot, 0);
    // Fills the list that the later steps index with the chosen row, so it has to be read before
    // the file list is shown.
    screen.result2 = listMemCardGames(screen.slot, 0, screen.saveGames);
    getSaveInfo(screen.saveGames);
    screen.goTo(CardState::FileList);
}

void runFileList() {
    // Accepting an empty row does nothing and the list stays up.
    if (!screen.runFileList() || screen.saveGames[screen.filelist].empty) return;
    PAD_EVENT_SELECT = true;
    screen.rememberChoice();
    screen.goTo(CardState::ConfirmRead, CardScreen::kFirstAnswer);
}

void runConfirmRead() {
    screen.show(CardMessage::ConfirmRead);
    screen.showSummary();
    const Answer answer = screen.askYesNo(CardScreen::kAnswersInside);
    if (answer == Answer::First) {
        screen.examineCard();
        screen.startWork(CardState::Read);
    } else if (answer != Answer::Waiting) {
        screen.resetTo(CardState::FileList);
    }
}

// Makes the loaded record the current game. The order matters: the defaults are set first because
// they would otherwise wipe the record, and the hero's stats are taken from the save data, so they
// come after the copy.
void adopt(const SaveRecord& loaded) {
    setSaveGameDataToDefault();
    setDorrelStatstoDefault();
    dorrelSaveData = loaded;
    level = 0;  // none is current until the switch
    newlevel = loaded.resumeLevel;
    setDorrelStatFromSaveData();
    dorrelSaveData.gemCounter = dorrelSaveData.chestCounter = 0;
    // From here on the screen stops polling the card.
    GAME_HAS_LOADED = true;
}

void readFile() {
    // The file is read into a local record, so a failed read leaves the game in progress as it
    // was.
    SaveRecord loaded;
    screen.result2 = loadMemCardGame(screen.saveGames[screen.filelist], loaded);
    screen.rememberChoice();
    if (screen.result2 == CardResult::Ok) {
        adopt(loaded);
    } else {
        screen.i = CardScreen::kFirstAnswer;
    }
}

void runFileRead() {
    screen.show(CardMessage::Read);
    screen.showSummary();
    --ltimer;
    // The notice closes on a button or when its time is up, whichever comes first.
    if (!screen.accepted() && ltimer > 0) return;

    menuOff();
    screen.resetTo(CardState::Entry);
    ltimer = CardScreen::kNoticeFrames;
    ENABLE_CONTROL = true;
    // The level comes from the save data that adopt() put in place some frames earlier.
    requestLevelNow(dorrelSaveData.resumeLevel);
}

void offerToDelete() {
    screen.show(CardMessage::DamagedFile);
    screen.showSummary();
    const Answer answer = screen.askYesNo(200);
    if (answer == Answer::First) deleteMemCardGame(screen.saveGames[screen.filelist]);
    // Either answer leads back to the file list; only the first deletes the file.
    if (answer != Answer::Waiting) screen.resetTo(CardState::FileList);
}

void runReadFailed() {
    screen.show(CardMessage::ReadFailed);
    if (!screen.dismissed()) return;
    screen.leave();
    if (LOAD_FROM_MAIN) setSaveGameDataToDefault();
}

// Works in two stages. While the timer runs, the reading message is up and the file is read in the
// single frame where the countdown meets kWorkMark. Once it reaches 0, the stored result picks the
// ending, so the message stays for its full time even if the read was quick.
void runRead() {
    if (screen.stimer > 0) {
        screen.show(CardMessage::Reading);
        screen.showSummary();
        if (--screen.stimer == CardScreen::kWorkMark) readFile();
    } else if (screen.result2 == CardResult::Ok) {
        runFileRead();
    } else if (screen.result2 == CardResult::IoError) {
        // Only this result offers to delete the file; any other failure is just reported.
        offerToDelete();
    } else {
        runReadFailed();
    }
}

}  // namespace

void render_LoadMenu() {
    screen.drawFixedPart(kLoadGameText);
    // Once a file has replaced the game, there is no way back and the card no longer matters.
    if (!GAME_HAS_LOADED) screen.pollCard();

    switch (screen.state) {
    case CardState::SlotChoice: runSlotChoice(); break;
    case CardState::Check: runCheck(); break;
    case CardState::FileList: runFileList(); break;
    case CardState::ConfirmRead: runConfirmRead(); break;
    case CardState::Read: runRead(); break;
    case CardState::NoMount:
        screen.show(CardMessage::CannotMount);
        if (screen.dismissed()) screen.resetTo(CardState::SlotChoice);
        break;
    case CardState::IoError:
        screen.show(CardMessage::IoError);
        if (screen.dismissed()) giveUp();
        break;
    // States without a case above, such as Entry, are handled by the card screen itself.
    default: screen.runSharedState(); break;
    }
}
