// The options screen. BACK keeps the changes and B drops them; the screens that it opens do neither.
#include "frame/music.h"
#include "frame/sound.h"
#include "frontend/save/save_record.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/screens.h"
#include "frontend/screens/setting_rows.h"
#include "frontend/screens/widgets.h"
#include "platform/console/os.h"

namespace {

// The numbers are cursor positions as well as input to rowTop. kRowController and kRowBack must
// stay the two ends, because the cursor wraps between them.
enum Row {
    kRowController,
    kRowStereo,
    kRowSurround,
    kRowSubtitles,
    kRowUnused,  // takes no place, and the cursor skips it
    kRowSound,
    kRowMusic,
    kRowRumble,
    kRowDifficulty,
    kRowCredits,
    kRowBack,
};

constexpr Localized kController{"CONTROLLER CONFIGURATION", "CONFIGURATION DE LA MANETTE", "CONTROLLER-KONFIGURATION",
                                "CONFIGURACIÓN DEL MANDO", "CONFIGURAZIONE DEL CONTROLLER"};
constexpr Localized kStereo{"SOUND: STEREO", "SON : STEREO", "SOUND: STEREO", "SONIDO: ESTÉREO", "AUDIO: STEREO"};
constexpr Localized kMono{"SOUND: MONO", "SON : MONO", "SOUND: MONO", "SONIDO: MONO", "AUDIO: MONO"};
constexpr Localized kSurroundOn{"SURROUND: ON", "SONS AMBIANTS : OUI", "SURROUND: EIN", "SURROUND: SÍ",
                                "SURROUND: ATTIV."};
constexpr Localized kSurroundOff{"SURROUND: OFF", "SONS AMBIANTS : NON", "SURROUND: AUS", "SURROUND: NO",
                                 "SURROUND: DISATTIV."};
constexpr Localized kHard{"DIFFICULTY: HARD", "DIFFICULTE : DIFFICILE", "SPIELSTUFE: SCHWIERIG", "DIFICULTAD: DIFÍCIL",
                          "DIFFICOLTÀ: DIFFICILE"};
constexpr Localized kNormal{"DIFFICULTY: NORMAL", "DIFFICULTE : NORMAL", "SPIELSTUFE: NORMAL", "DIFICULTAD: NORMAL",
                            "DIFFICOLTÀ: NORMALE"};
constexpr Localized kCredits{"CREDITS", "CREDITS", "CREDITS", "CRÉDITOS", "RICONOSCIMENTI"};
constexpr Localized kBack{"BACK", "RETOUR", "ZURÜCK", "ATRÁS", "INDIETRO"};

// Nothing here resets it on leaving, so the screen reopens on the row that it was left from.
int cursor = kRowController;
RumbleTest rumbleTest;

// Rows after the gap move up one place to close it. kRowSubtitles is 3 and stands at 92 + 72 =
// 164; kRowSound is 5 but counts as 4, and stands at 188.
constexpr float rowTop(Row row) { return 92 + 24 * (row > kRowUnused ? row - 1 : row); }

void drawOption(Row row, std::string_view text) {
    drawRow(row, rowTop(row), text, rowColour(row == cursor), kRowScale);
}

void drawRows() {
    drawOption(kRowController, localize(kController));
    drawOption(kRowStereo, localize(SOUND_STEREO ? kStereo : kMono));
    drawOption(kRowSurround, localize(SOUND_SURROUND ? kSurroundOn : kSurroundOff));
    drawOption(kRowSubtitles, subtitlesRowText());
    drawSoundSlider(kRowSound, rowTop(kRowSound), rowColour(cursor == kRowSound));
    drawMusicSlider(kRowMusic, rowTop(kRowMusic), rowColour(cursor == kRowMusic));
    drawOption(kRowRumble, rumbleRowText());
    drawOption(kRowDifficulty, localize(HARD_DIFFICULTY ? kHard : kNormal));
    drawOption(kRowCredits, localize(kCredits));
    drawOption(kRowBack, localize(kBack));
}

// SOUND_STEREO is only a flag, so the code that changes it here calls this afterwards to pass it
// on to the console.
void applySoundMode() { OSSetSoundMode(SOUND_STEREO ? kSoundModeStereo : kSoundModeMono); }

// Lowering OPTION_MENU_FLAG also keeps the current row from acting later in the same frame. The
// rumble test has to end here, because its run() is no longer called once the screen has gone and
// could not stop the motor.
void leaveFor(bool& flag) {
    OPTION_MENU_FLAG = false;
    flag = true;
    rumbleTest.end();
}

// The result lets the BACK row commit only in the frame that really leaves; the other rows have no
// use for it.
bool leaveOnAccept(bool& flag) {
    if (!takeAccept()) return false;
    PAD_EVENT_SELECT = true;
    leaveFor(flag);
    return true;
}

// The settings are reverted before the sound mode and the music volume are sent out, since both
// calls read the settings.
void cancel() {
    PAD_EVENT_CANCEL = true;
    leaveFor(MAIN_MENU_FLAG);
    revertAllSettings();
    applySoundMode();
    if (musicOpen) setBGMVolume(MUSIC_VOLUME);
}

// Besides keeping the settings, this resets the save data and the hero's stats, so it must run
// only when the player accepts BACK and not while the cursor rests there.
void commit() {
    commitAllSettings();
    // The next new game depends on the difficulty.
    setSaveGameDataToDefault();
    setDorrelStatstoDefault();
}

void runStereoRow() {
    if (!wasPressed(kPadRight | kPadLeft)) return;
    stereoIndex = !stereoIndex;
    surroundIndex = !surroundIndex;
    SOUND_STEREO = stereoIndex;
    // Surround cannot stay on in mono. Going back to stereo does not switch it on again.
    if (!SOUND_STEREO) SOUND_SURROUND = false;
    applySoundMode();
}

// Surround needs stereo.
void runSurroundRow() {
    if (!wasPressed(kPadRight | kPadLeft)) return;
    SOUND_SURROUND = surroundIndex = !surroundIndex;
    // Switching surround on goes on to force stereo, and so does a press of right whatever the
    // outcome. Only left switching it off stops here and leaves the stereo setting alone.
    if (!SOUND_SURROUND && !wasPressed(kPadRight)) return;
    SOUND_STEREO = stereoIndex = true;
    applySoundMode();
}

void actOnRow() {
    switch (cursor) {
    case kRowController: leaveOnAccept(CONTROLLER_MENU_FLAG); break;
    case kRowStereo: runStereoRow(); break;
    case kRowSurround: runSurroundRow(); break;
    case kRowSubtitles: runToggle(subtitlesIndex, SUBTITLES); break;
    case kRowSound: runSoundSlider(); break;
    case kRowMusic:
        // The volume goes out only in frames when a direction is held, so the music follows the
        // slider as it moves.
        if (runMusicSlider()) setBGMVolume(MUSIC_VOLUME);
        break;
    case kRowRumble: runToggle(vibrationIndex, RUMBLE_ON); break;
    case kRowDifficulty: runToggle(difficultyIndex, HARD_DIFFICULTY); break;
    case kRowCredits: leaveOnAccept(EXTRA_OPTION_MENU_FLAG); break;
    case kRowBack:
        if (leaveOnAccept(MAIN_MENU_FLAG)) commit();
        break;
    }
}

}  // namespace

void render_OptionSubMenu() {
    render_Vortex();
    render_Pad_Msg();
    drawTitle(40, localize(kOptionsText));
    drawRows();
    rumbleTest.run();
    render_Tri(cursor, kRowScale);

    if (const int step = cursorStep()) {
        // The unused row is stepped over by doubling the step: down from 3 would give 4, so the
        // cursor goes to 5, and up from 5 it goes to 3.
        cursor += cursor + step == kRowUnused ? 2 * step : step;
        cursor = wrapAround(cursor, kRowController, kRowBack);
    } else if (padEventSQ()) {
        // B is looked at only in a frame without a cursor step.
        cancel();
    }
    // Cleared each frame and raised again by runSoundSlider, so it stays true only while the
    // cursor rests on the sound row.
    inSoundMenu = false;
    // cancel() may just have closed the screen. Without this test the row could still change a
    // setting after the revert.
    if (OPTION_MENU_FLAG) actOnRow();

    drawSliderBar(rowTop(kRowSound));
    drawSliderBar(rowTop(kRowMusic));
}
