// The title screen: the logo, the main menu, and the demos that play when nobody does.
#include <vector>

#include "frame/cheats.h"
#include "frame/demo.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/music.h"
#include "frame/random.h"
#include "frame/rumble.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/level_select.h"
#include "frontend/screens/screens.h"
#include "frontend/screens/widgets.h"
#include "frontend/text.h"
#include "hero/stats.h"
#include "world/banks/banks.h"

namespace {

// The first three values index kRowTexts and set the heights in drawMenu. The level row has no
// text there; choose_Level gets its number instead.
enum Row { kRowStart, kRowLoad, kRowOptions, kRowLevelSelect };

constexpr Localized kRowTexts[] = {
    {"START GAME", "LANCER PARTIE", "SPIEL BEGINNEN", "EMPEZAR PARTIDA", "AVVIA PARTITA"},
    kLoadGameText,
    kOptionsText,
};

int cursor = kRowStart;
int level_index = kFirstLevel;

// The levels whose demos have not been shown in this round.
std::vector<int> demoIndex;

// Each corner of the logo drifts toward a brightness of its own, and then picks another.
struct LogoCorner {
    int alpha = 0;
    int targetAlpha = 0;

    // On reaching its target the corner stands still for one frame while it picks a new one;
    // otherwise it moves by one. The 32 added at the end keeps the logo from fading out, and with
    // the factor of 223 makes 255, the top of a byte.
    RwRGBA flicker() {
        if (alpha == targetAlpha) {
            targetAlpha = static_cast<int>(223 * randOneNew());
        } else {
            alpha += alpha < targetAlpha ? 1 : -1;
        }
        return {255, 255, 255, toByte(alpha + 32)};
    }
};

LogoCorner logoCorners[4];

void render_MainTitle() {
    const ScreenCorner corners[] = {
        {{608, 0}, {1, 0}, logoCorners[0].flicker()},
        {{608, 215}, {1, 1}, logoCorners[1].flicker()},
        {{32, 0}, {0, 0}, logoCorners[2].flicker()},
        {{32, 215}, {0, 1}, logoCorners[3].flicker()},
    };
    if (sprites[kSpriteLogo]) drawStrip(sprites[kSpriteLogo], corners);
}

// kNoLevel when the disc has no demos.
int drawDemoLevel() {
    // An empty list starts a new round, so no demo comes twice before the others have had their
    // turn.
    if (demoIndex.empty()) {
        for (int candidate = kFirstLevel; candidate <= kLastLevel; ++candidate) {
            if (demoGetNumFiles(candidate) != 0) demoIndex.push_back(candidate);
        }
    }
    if (demoIndex.empty()) return kNoLevel;

    int& drawn = demoIndex[game::rand() % demoIndex.size()];
    const int chosen = drawn;
    // The last entry fills the gap, which saves shifting the rest: drawing 1 from {1, 2, 3} leaves
    // {3, 2}. The level must be copied out first, because this line overwrites it.
    drawn = demoIndex.back();
    demoIndex.pop_back();
    return chosen;
}

void startDemoWhenIdle() {
    if (pad != 0) menuDemoTimeout = kMenuDemoDelay;
    // The test sees the value before the decrement, so a demo is due on the call that finds zero.
    // Input on the pad starts the wait afresh.
    if (menuDemoTimeout-- != 0) return;

    closeBGM();
    const int chosen = drawDemoLevel();
    if (chosen == kNoLevel) {
        menuDemoTimeout = kMenuDemoDelay;
        return;
    }
    // The player's choice is kept in demo while rumble is forced off, so it has to be saved before
    // the next line.
    demo.savedRumble = RUMBLE_ON;
    RUMBLE_ON = false;
    menuOff();
    requestLevelNow(chosen);
    demoSetPlay();
}

void drawMenu() {
    render_Vortex();
    drawButtonHint(ButtonPicture::A, 433, kSelectWord);
    drawButtonHint(ButtonPicture::Directions, 118, kChooseWord);
    render_MainTitle();
    for (int row = kRowStart; row <= kRowOptions; ++row) {
        drawRow(row, 272 + 40 * row, localize(kRowTexts[row]), rowColour(row == cursor), 1);
    }
    if (CHEAT_ON) choose_Level(level_index, kRowLevelSelect);
    render_Tri(cursor, 1);
}

// Reached only from the START row, so the text shows and the switch works only while the cursor is
// there.
void runCheatSwitch() {
    if (!isCheatSwitchHeld()) return;
    print_Text({220, 382}, CHEAT_ON ? "CHEAT: ON" : "CHEAT: OFF", kHighlightColour, 1, 1);
    if (wasPressed(kCheatSwitchOn)) CHEAT_ON = true;
    if (wasPressed(kCheatSwitchOff)) CHEAT_ON = false;
}

// The buttons of a cheat code must not work the menu.
bool accepted() { return !dorCht.listening && takeAccept(); }

void startLevel(int wanted) {
    menuOff();
    // The cursor is put back for the next visit to the title, which matters after a start from the
    // level row.
    cursor = kRowStart;
    requestLevelNow(wanted);
}

// The cursor is not moved, so the title comes back on the row that was chosen.
void openScreen(bool& flag) {
    PAD_EVENT_SELECT = true;
    MAIN_MENU_FLAG = false;
    flag = true;
}

void actOnRow() {
    switch (cursor) {
    case kRowStart:
        runCheatSwitch();
        if (!accepted()) break;
        startLevel(kHouseLevel);
        ENABLE_CONTROL = true;
        break;
    case kRowLoad:
        if (!accepted()) break;
        openScreen(LOAD_MENU_FLAG);
        // The pause menu opens the same load screen with this set to false.
        LOAD_FROM_MAIN = true;
        break;
    case kRowOptions:
        if (accepted()) openScreen(OPTION_MENU_FLAG);
        break;
    case kRowLevelSelect:
        // Accept is not looked at in a frame that steps the level number, so one frame cannot both
        // change the level and start it.
        if (!stepLevelSelect(level_index) && takeAccept() && unlocked) startLevel(level_index);
        break;
    }
}

}  // namespace

void render_MainMenu() {
    padAnd = kAllButtons;
    startDemoWhenIdle();
    drawMenu();
    // The level row is within reach only with cheats on. As this screen switches them only on the
    // START row, switching them off here cannot strand the cursor on a hidden row.
    if (const int step = cursorStep())
        cursor = wrapAround(cursor + step, kRowStart, CHEAT_ON ? kRowLevelSelect : kRowOptions);
    actOnRow();
}
