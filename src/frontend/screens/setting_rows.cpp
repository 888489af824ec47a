/*
 * Draws the subtitle, rumble and volume rows and turns left and right on the pad into setting
 * changes. The rows work on the values shown on screen: runToggle copies its value to the setting
 * on each call, while the sliders hand theirs on through applySoundSlider and applyMusicSlider
 * when moved. RumbleTest is run once a frame beside them; it raises menu::test while rumble is off
 * and spends it on a timed buzz once rumble comes on.
 */
#include "frontend/screens/setting_rows.h"

#include "frame/maths.h"
#include "frame/sound.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/widgets.h"
#include "frontend/text.h"

namespace {

constexpr Localized kSubtitlesOn{"SUBTITLES: ON", "SOUS-TITRES : OUI", "UNTERTITEL: EIN", "SUBTÍTULOS: SÍ",
                                 "SOTTOTITOLI: SÌ"};
constexpr Localized kSubtitlesOff{"SUBTITLES: OFF", "SOUS-TITRES : NON", "UNTERTITEL: AUS", "SUBTÍTULOS: NO",
                                  "SOTTOTITOLI: NO"};
constexpr Localized kRumbleOn{"RUMBLE FEATURE: ON", "VIBRATIONS : OUI", "VIBRATION: EIN", "VIBRACIÓN: SÍ",
                              "VIBRAZIONE: ATTIV."};
constexpr Localized kRumbleOff{"RUMBLE FEATURE: OFF", "VIBRATIONS : NON", "VIBRATION: AUS", "VIBRACIÓN: NO",
                               "VIBRAZIONE: DISATTIV."};
constexpr Localized kSoundLabel{"SOUND VOL", "VOLUME-SON", "SOUND-LAUTSTÄRKE", "VOL. SONIDO", "VOLUME AUDIO"};
constexpr Localized kMusicLabel{"MUSIC VOL", "VOLUME-MUSIQUE", "MUSIK-LAUTSTÄRKE", "VOL. MÚSICA", "VOLUME MUSICA"};
// Labels differ in length, so each language has its own start to the left of the bar, which begins
// at 280.
constexpr ByLanguage<float> kSoundLabelX{154, 140, 56, 126, 112};
constexpr ByLanguage<float> kMusicLabelX{154, 84, 56, 126, 98};

constexpr float kBarLeft = 280;
constexpr float kBarRight = 494;

// One unit moves the knob by one, so a value of 100 puts it at 380.
void drawKnob(float y, int value) { print_Text({kBarLeft + value, y}, "0", kHighlightColour, kRowScale, kRowScale); }

// Right wins when both directions are held. The result is true even at an end of the range, where
// clamping leaves the value unchanged.
bool moveSlider(int& value) {
    if (!isHeld(kPadRight | kPadLeft)) return false;
    value = clampTo(value + (isHeld(kPadRight) ? 1 : -1), 0, kSliderMax);
    return true;
}

}  // namespace

std::string subtitlesRowText() { return localize(SUBTITLES ? kSubtitlesOn : kSubtitlesOff); }

std::string rumbleRowText() { return localize(RUMBLE_ON ? kRumbleOn : kRumbleOff); }

void drawSoundSlider(int row, float y, RwRGBA colour) {
    drawRowAt(row, {kSoundLabelX.current(), y}, localize(kSoundLabel), colour, kRowScale);
    drawKnob(y, spos_offset);
}

void drawMusicSlider(int row, float y, RwRGBA colour) {
    drawRowAt(row, {kMusicLabelX.current(), y}, localize(kMusicLabel), colour, kRowScale);
    drawKnob(y, mpos_offset);
}

void drawSliderBar(float y) { drawLine({kBarLeft, y + 7}, {kBarRight, y + 7}, kHighlightColour); }

void runToggle(bool& shown, bool& setting) {
    if (wasPressed(kPadRight | kPadLeft)) {
        PAD_EVENT_SCROLL = true;
        shown = !shown;
    }
    // Copied on each call and not only after a press, so the shown value wins while the cursor
    // rests on the row.
    setting = shown;
}

void runSoundSlider() {
    inSoundMenu = true;
    if (moveSlider(spos_offset)) applySoundSlider();
}

bool runMusicSlider() {
    if (!moveSlider(mpos_offset)) return false;
    applyMusicSlider();
    FX_ORIGINAL_VOLUME = SOUND_VOLUME;
    return true;
}

void stopMotor() { padDataStruct_setMotors(gActivePads[0], 0, 0); }

void RumbleTest::run() {
    if (!RUMBLE_ON) {
        menu::test = true;
        vibrationTimer = kFrames;
        stopMotor();
    } else if (menu::test) {
        padDataStruct_setMotors(gActivePads[0], 255, 0);
        // The buzz lasts 30 calls, and the next call stops the motor. The timer is refilled only
        // while rumble is off or by end().
        if (--vibrationTimer <= 0) menu::test = false;
    } else {
        stopMotor();
    }
}

void RumbleTest::end() {
    stopMotor();
    menu::test = false;
    vibrationTimer = kFrames;
}
