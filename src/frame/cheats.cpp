#include "frame/cheats.h"

#include <initializer_list>

#include "frame/pad.h"
#include "frontend/screen_flags.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr std::uint32_t kActivationChord = kPadL | kPadR | kPadZ;
constexpr int kChordFrames = 180;

// None may begin with another, and none holds A, the title's accept: the level select row takes A's release while a
// code is being entered, and the other rows would take the release of a code's last press, after the entry has closed.
constexpr std::array<CheatListener::Code, kCheatCount> kCodes{{
    {kPadX, kPadX, kPadY, kPadB},
    {kPadY, kPadY, kPadB, kPadX},
    {kPadB, kPadX, kPadB, kPadY},
    {kPadB, kPadY, kPadB, kPadX},
    {kPadX, kPadB, kPadX, kPadB},
    {kPadY, kPadX, kPadB, kPadB, kPadY, kPadX},
}};

constexpr std::uint32_t kEveryCheat = (1 << kCheatCount) - 1;

void playChime(SoundId sound, int frames) { init_SoundFXCount(kBankSounds, {}, sound, true, frames, 1.0f, 40.0f); }

void closeEntry() {
    dorCht.listening = false;
    dorCht.holdCounter = 0;
}

enum class Match { None, Prefix, Complete };

Match matchEntry(const CheatListener::Code& code) {
    for (int i = 0; i < dorCht.enteredCount; ++i) {
        if (dorCht.entered[i] != code[i]) return Match::None;
        if (i + 1 == std::ssize(code) || code[i + 1] == 0) return Match::Complete;
    }
    return Match::Prefix;
}

void dorCheat_compairInputToCodes() {
    bool stillPossible = false;
    for (int cheat = 0; cheat < kCheatCount; ++cheat) {
        const Match match = matchEntry(dorCht.codes[cheat]);
        if (match == Match::Complete) {
            dorCht.enabled |= cheat == kCheatEverything ? kEveryCheat : 1 << cheat;
            playChime(kSoundCheatAccepted, 49);
            closeEntry();
            return;
        }
        stillPossible = stillPossible || match == Match::Prefix;
    }
    if (!stillPossible) closeEntry();
}

std::uint32_t pressedFaceButton() {
    for (const PadButton button : {kPadA, kPadB, kPadY, kPadX}) {
        if (padEdge & button) return button;
    }
    return 0;
}

void dorCheat_listenToInput() {
    if (padEdge == 0) return;

    // Any other button ends the entry but still counts, as whatever an earlier entry left in its place.
    if (const std::uint32_t button = pressedFaceButton()) {
        dorCht.entered[dorCht.enteredCount] = button;
    } else {
        closeEntry();
    }
    ++dorCht.enteredCount;
    dorCheat_compairInputToCodes();
    padEdge = 0;
}

void countChord() {
    dorCht.holdCounter = (pad & kActivationChord) == kActivationChord ? dorCht.holdCounter + 1 : 0;
    if (dorCht.holdCounter <= kChordFrames) return;
    dorCht.listening = true;
    dorCht.enteredCount = 0;
    playChime(kSoundCheatOpened, 57);
}

}  // namespace

void dorCheat_init() { dorCht = {.codes = kCodes}; }

void dorCheat_calc() {
    if (!MAIN_MENU_FLAG) return;
    if (dorCht.listening) {
        dorCheat_listenToInput();
    } else {
        countChord();
    }
}
