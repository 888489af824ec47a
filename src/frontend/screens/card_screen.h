// What the load and save screens have in common. Both lead from the choice of a slot, through a check of its card, to
// a list of files, and both watch the card all the while. Neither takes the pad events that it acts on.
#pragma once

#include <initializer_list>
#include <string_view>

#include "frontend/language.h"
#include "frontend/save/memory_card.h"
#include "frontend/screens/card_message.h"

enum class CardState {
    Entry = 0,
    SlotChoice = 1,
    Check = 2,
    ConfirmWrite = 3,
    NoCard = 4,
    DamagedCard = 5,
    WriteNew = 6,
    Format = 7,
    TooFull = 8,
    FileList = 9,
    NoFiles = 10,
    Create = 11,
    ConfirmRead = 12,
    Read = 13,
    NoMount = 14,
    Overwrite = 15,
    IoError = 17,
    AllUsed = 18,
    NotStandard = 19,
    Manage = 20,
};

// To a question: one of its rows, or B.
enum class Answer { Waiting, First, Second, Third, Back };

struct CardScreen {
    static constexpr int kEntryFrames = 5;
    static constexpr int kCheckFrames = 120;
    static constexpr int kWorkFrames = 30;  // a "do not remove the card" message stays this long,
    static constexpr int kWorkMark = 15;    // and the work is done when this many are left
    static constexpr int kNoticeFrames = 60;

    // The menu rows of a question's answers.
    static constexpr int kFirstAnswer = 2;
    static constexpr int kSecondAnswer = 3;

    // Where they stand: in the data box, or under a short message.
    static constexpr float kAnswersBelow = 270;
    static constexpr float kAnswersInside = 190;

    const bool saving;

    CardState state = CardState::Entry;
    int slot = kCardSlotA;
    int filelist = kFirstSaveFile;
    int i = kSecondAnswer;  // the cursor of a question

    // The last confirmed choice, to which the screen goes back.
    int lastslot = kCardSlotA;
    int lastblock = kFirstSaveFile;

    int wait = kEntryFrames;
    int mtimer = 0;  // checking
    int ftimer = 0;  // formatting
    int stimer = 0;  // reading, writing or creating
    int formatTimer = kNoticeFrames;

    CardResult result = CardResult::Ok;   // of the last check
    CardResult chkdir = CardResult::Ok;   // of the last listing
    CardResult result2 = CardResult::Ok;  // of the last format, read or write
    MemCardGames saveGames{};

    // ---- Drawing and reading the pad

    void drawFixedPart(const Localized& title) const;
    void show(CardMessage message, float top = 160) const;
    void showSummary() const;
    Answer ask(float top, std::initializer_list<std::string_view> answers);
    Answer askYesNo(float top) { return ask(top, {TEXT_YES, TEXT_NO}); }

    // Each with its sound.
    static bool accepted();
    static bool cancelled();
    static bool dismissed() { return accepted() || cancelled(); }

    // ---- Moving on

    void goTo(CardState next);
    void goTo(CardState next, int cursor);
    void startCheck(int frames = kCheckFrames);
    void startWork(CardState next);
    void resetTo(CardState next);
    void leave();

    // ---- The card

    void examineCard();
    void rememberChoice();

    // Every eighth frame: starts over when the card is not what it was.
    void pollCard();

    // ---- States

    // Runs the state if it is one that both screens handle alike.
    void runSharedState();

    // These leave the next step to the caller.
    Answer runSlotChoice();
    bool runCheck();     // true once the card has been found fit to be listed
    bool runFileList();  // true on A
    void offerRetry(std::string_view giveUp);
};
