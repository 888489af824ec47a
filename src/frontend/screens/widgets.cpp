/*
 * Draws the pieces that the menu screens share and closes the menus as a whole. A screen draws its
 * rows with drawRow or drawRowAt, which note where each text starts; render_Tri then places the
 * cursor from those notes, so the row has to be drawn first. The hints and headed boxes fetch
 * their words through localize. The functions at the end read the cursor keys, clear the menu
 * flags and lead back to the title level.
 */
#include "frontend/screens/widgets.h"

#include <numbers>

#include "frame/demo.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/music.h"
#include "frame/sound.h"
#include "frontend/save/save_record.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/screens.h"
#include "frontend/screens/setting_rows.h"
#include "frontend/text.h"
#include "world/banks/banks.h"

namespace {

constexpr Localized kMessagesHeader{"MESSAGES", "MESSAGES", "MELDUNGEN", "MENSAJES", "MESSAGGI"};
constexpr Localized kDataHeader{"DATA", "DONNEES", "DATEN", "DATOS", "DATI"};

float swirlAngle = 0.0f;  // degrees

void drawHeadedBox(const Localized& header, const Rect2d& box, RwRGBA fill) {
    // At kSmallScale a glyph is 10 pixels high, so starting 11 above the box leaves the header one
    // pixel clear of it.
    print_Text({box.left + 10, box.top - 11}, localize(header), kHighlightColour, kSmallScale, kSmallScale);
    drawRect(box, fill);
    drawFrame(box, kHighlightColour);
}

void drawHintWord(float pictureX, const Localized& word) {
    print_Text({pictureX + 35, 429}, localize(word), kHighlightColour, kRowScale, kRowScale);
}

void drawSmallButtonHint(ButtonPicture button, float x, const Localized& word) {
    renderX(button, x, 434, 20, 20, kPictureColour);
    drawHintWord(x, word);
}

}  // namespace

void drawRow(int row, float y, std::string_view text, RwRGBA colour, float scale) {
    // The start of a centred text depends on its glyphs, so it is taken from the return value.
    // `row` must be 0 to 14, the extent of the two arrays.
    text_x_pos[row] = print_TextCentered({0, y}, text, colour, scale, scale);
    text_y_pos[row] = static_cast<int>(y);
}

void drawRowAt(int row, RwV2d pos, std::string_view text, RwRGBA colour, float scale) {
    print_Text(pos, text, colour, scale, scale);
    text_x_pos[row] = static_cast<int>(pos.x);
    text_y_pos[row] = static_cast<int>(pos.y);
}

void drawTitle(float y, std::string_view text) { print_TextCentered({0, y}, text, kTitleColour, 1, 1); }

void render_Tri(int row, float scale) {
    const float x = text_x_pos[row];
    const float y = text_y_pos[row];
    // At scale 1 a row noted at (200, 100) gives (170, 100), (190, 110) and (170, 120): as high as
    // a glyph, with the tip 10 pixels short of the text.
    drawOutline({{x - 30 * scale, y}, {x - 10 * scale, y + 10 * scale}, {x - 30 * scale, y + 20 * scale}},
                kHighlightColour);
}

void render_Dimmer(int alpha) {
    RwRGBA colour = kPanelColour;
    colour.alpha = toByte(alpha);
    drawRect(kWholeScreen, colour);
}

void render_Vortex() {
    // 1440 steps of 0.25 lead from 0 to 360, and the next call goes back to 0, which looks the
    // same. The angle advances even while the texture is absent.
    swirlAngle = swirlAngle < 360.0f ? swirlAngle + 0.25f : 0.0f;
    RwTexture* swirl = sprites[kSpriteTitleSwirl];
    if (!swirl) return;

    // The radii are twice the half screen, so that the turning square always covers it.
    const float radians = swirlAngle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const auto corner = [](float x, float y, RwV2d uv) {
        return ScreenCorner{
            {kScreenMiddleX + kScreenWidth * x, kScreenMiddleY + kScreenHeight * y}, uv, kPictureColour};
    };
    // At angle 0 these are the right, top, bottom and left corners. The strip's two triangles
    // share the middle pair, so the order matters.
    drawStrip(swirl, {corner(c, s, {1, 0}), corner(s, -c, {1, 1}), corner(-s, c, {0, 0}), corner(-c, -s, {0, 1})});
}

void drawButtonHint(ButtonPicture button, float x, const Localized& word, RwRGBA pictureColour) {
    // Large and small hints stand on the same line: 422 + 32 and 434 + 20 are both 454.
    renderX(button, x, 422, 32, 32, pictureColour);
    drawHintWord(x, word);
}

void render_Pad_Msg() {
    if (LANGUAGE & kLanguageEnglish) {
        drawButtonHint(ButtonPicture::B, 275, kCancelWord);
        drawButtonHint(ButtonPicture::A, 433, kSelectWord);
        drawButtonHint(ButtonPicture::Directions, 118, kChooseWord);
    } else if (currentLanguage() >= 0) {
        drawSmallButtonHint(ButtonPicture::Y, 275, kCancelWord);
        drawSmallButtonHint(ButtonPicture::A, 433, kSelectWord);
        drawSmallButtonHint(ButtonPicture::Directions, 118, kChooseWord);
    }
}

void render_MsgBox(float x, float y, float w, float h, RwRGBA fill) {
    drawHeadedBox(kMessagesHeader, rectAt(x, y, w, h), fill);
}

void render_DataBox(float x, float y, float w, float h, RwRGBA fill) {
    drawHeadedBox(kDataHeader, rectAt(x, y, w, h), fill);
}

int cursorStep() {
    if (!wasPressed(kPadUp | kPadDown)) return 0;
    PAD_EVENT_SCROLL = true;
    // Up wins when both arrive in one frame. The press is not taken, so a second call in that
    // frame gives the same step again.
    return wasPressed(kPadUp) ? -1 : 1;
}

void menuOff() {
    MAIN_MENU_FLAG = PAUSE_MENU_FLAG = OPTION_MENU_FLAG = JOURNAL_MENU_FLAG = false;
    CONTROLLER_MENU_FLAG = SAVE_MENU_FLAG = LOAD_MENU_FLAG = false;
    menuDemoTimeout = kMenuDemoDelay;
    setMasterVolume(kFullLevel);
    if (musicOpen && musicPlaying) setBGMVolume(MUSIC_VOLUME);
    if (MENU_SOUND_CHANNEL != kNoChannel) {
        stopChannel(MENU_SOUND_CHANNEL);
    }
}

void quitToTitle() {
    requestLevelNow(kTitleLevel);
    QUIT_GAME = true;
    MAIN_MENU_FLAG = true;
    setSaveGameDataToDefault();
    setDorrelStatstoDefault();
}

void menuQuitGame() {
    demoQuit();
    // menuOff clears MAIN_MENU_FLAG and quitToTitle sets it again, so this call has to come first.
    menuOff();
    stopMotor();
    menu::test = false;
    RUMBLE_ON = demo.savedRumble;
    quitToTitle();
}
