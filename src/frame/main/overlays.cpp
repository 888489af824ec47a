/*
 * Draws the layers over the scene and runs the logic of boxes and menus in the same calls. The
 * order of the calls is the stacking order, so what is drawn later covers what came before. Which
 * parts run is decided by global flags, and running a box or screen may change them, so the flags
 * are read at the moment they are needed.
 */
#include "frame/main/overlays.h"

#include "frame/demo.h"
#include "frame/level_request.h"
#include "frame/main/level_switch.h"
#include "frame/main/scene_passes.h"
#include "frame/maths.h"
#include "frame/pad.h"
#include "frame/text.h"
#include "frontend/boxes.h"
#include "frontend/dialogue.h"
#include "frontend/hints.h"
#include "frontend/hud/gem_counter.h"
#include "frontend/hud/hero_hud.h"
#include "frontend/hud/quest_display.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/screens.h"
#include "frontend/settings.h"
#include "frontend/text.h"
#include "fx/pickups/ammo_icons.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "hero/upgrade_screen.h"
#include "script/generic/power_bar.h"
#include "script/generic/screen_fade.h"
#include "world/cutscene/timeline.h"

namespace {

// Only the first that is up runs.
constexpr struct {
    // A reference, so that the constant table sees the flag's present value. The order of the rows
    // is the order of priority.
    const bool& isUp;
    void (*run)();
} kMenuScreens[] = {
    {MAIN_MENU_FLAG, render_MainMenu},
    {OPTION_MENU_FLAG, render_OptionSubMenu},
    {EXTRA_OPTION_MENU_FLAG, render_ExtraOptionMenu},
    {CONTROLLER_MENU_FLAG, render_ControllerMenu},
    {LOAD_MENU_FLAG, render_LoadMenu},
    {PAUSE_MENU_FLAG, render_PauseMenu},
    {JOURNAL_MENU_FLAG, render_JournalSubMenu},
    {SAVE_MENU_FLAG, render_SaveMenu},
};

void coverScreen(RwRGBA colour) { renderCuboid(colour, 0.0f, 0.0f, kScreenWidth, kScreenHeight); }

void drawDemoCaption() {
    if (demo.caption.empty()) return;
    constexpr float kScale = 2.0f;
    constexpr float kHalfGlyph = 10.0f;
    // The empty check above keeps this subtraction from wrapping. A caption of 11 characters
    // counts as 10 glyphs and starts 200 to the left of the middle.
    const auto glyphs = static_cast<float>(demo.caption.size() - 1);  // not its line feed
    print_Text({kScreenMiddleX - kScale * kHalfGlyph * glyphs, 380.0f}, demo.caption, {255, 255, 255, 255}, kScale,
               kScale);
}

void drawShotCount(int shots, float y) {
    print_Text({65.0f, y}, formatText("@%i", shots), {255, 255, 255, 128}, 0.5f, 0.5f);
}

void drawGauges() {
    if (powerBar) render_Health();
    if (dorrelInst) render_DorrelInterface();
    drawHudObjects();
    if (level == kTitleLevel) return;
    if (GEMS_COUNTER_FLAG) render_GemsCounter();
    if (DRAWICESHOTAMMO) drawShotCount(dorrelStats.iceAmmo, 135.0f);
    if (DRAWFIRESHOTAMMO) drawShotCount(dorrelStats.fireAmmo, 95.0f);
}

void drawScreenFade() {
    if (getScreenFade() >= kScreenClear) return;
    RwRGBA colour = getScreenFadeColor();
    colour.alpha = toByte(kScreenClear - colour.alpha);
    coverScreen(colour);
}

void giveControlBack() {
    // Lowered first, so that the hero's saved code is put back once and not again on the next
    // frame without a box.
    ENABLE_CONTROL = false;
    padAnd = kAllButtons;
    if (dorrelInst) dorrelInst->code = dorrelInst->savedCode;
}

void runBox() {
    if (CHAR_FLAG && (SUBTITLES || dialog_index < 0)) {
        render_Text(char_name, char_dialog);
    } else if (CHAR_FLAG) {
        render_Speech();
    } else if (MENU_FLAG) {
        render_Menu(char_dialog);
    } else if (ENABLE_CONTROL) {
        giveControlBack();
    }
}

// The fade covers the boxes, unless a box is showing its pause screen, which has to stay readable.
void runBoxesAndFade() {
    // Kept from before the box runs, because the box may change the flag. If it ends its pause in
    // this frame, the fade is drawn a second time, now over the box, and no frame shows it
    // uncovered.
    const bool wasPaused = PAUSE_FROM_DIALOG;
    if (wasPaused) drawScreenFade();
    dorrelUpgradeSelect_display();
    runBox();
    if (!PAUSE_FROM_DIALOG || !wasPaused) drawScreenFade();
}

void runScreens() {
    for (const auto& screen : kMenuScreens) {
        if (!screen.isUp) continue;
        screen.run();
        // A flag in the table that this screen raises waits for the next frame.
        break;
    }
    if (GAME_OVER_FLAG) render_GameOver();
    if (CREDIT_MENU) {
        if (gActivePads[0]) gActivePads[0]->playActive = false;
        render_ExtraOptionMenu();
    }
}

}  // namespace

void drawHeadsUpDisplay() {
    drawDemoCaption();
    if (demo.playFinished) menuQuitGame();
    questDisplay();
    if (cinematic >= 0.0f) {
        renderCinematics();
    } else {
        drawGauges();
    }
}

void runBoxesAndScreens() {
    runBoxesAndFade();
    countDownLevelRequest();
    runScreens();
    // The cover thins as loading grows: 1 gives an alpha of 255 and 156 gives 100. At 0 the sum
    // would be 256, which wraps to 0 in a byte.
    if (loading != 0) coverScreen({1, 1, 1, toByte(256 - loading)});
}
