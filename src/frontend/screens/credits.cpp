// The credits: over the title's swirl when opened from the options, over the house at the end of the game.
#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/music.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/credit_roll.h"
#include "frontend/screens/screens.h"
#include "frontend/screens/widgets.h"
#include "frontend/settings.h"
#include "frontend/text.h"

namespace {

constexpr int kCreditFrames = 16200;
constexpr int kRollLead = 120;
constexpr int kLowestLine = 417;  // just above the button hint
constexpr int kFullAlpha = 240;

// The heights between which a line fades in, and that above which it fades out.
struct FadeBands {
    int inBelow;
    int inAbove;
    int outAbove;
};

constexpr FadeBands kTextBands{200, kLowestLine, 180};
constexpr FadeBands kLogoBands{190, 327, 190};

int scrollOffset = 0;
int framesLeft = kCreditFrames;

// The lines take these in turn: there are more than fit the screen. They carry over into the next showing.
std::array<std::uint8_t, 21> lineAlphas{};

void fade(std::uint8_t& alpha, int y, const FadeBands& bands) {
    if (y > bands.inBelow && y < bands.inAbove && alpha < kFullAlpha) ++alpha;
    if (y < bands.outAbove && alpha > 0) --alpha;
}

void start_RenderCredit(int offset) {
    std::size_t count = 0;
    for (const CreditLine& line : creditRoll(level != kTitleLevel)) {
        std::uint8_t& alpha = lineAlphas[count++ % lineAlphas.size()];
        const int y = line.y - kRollLead - offset;
        if (y >= kLowestLine || y <= 0) continue;

        fade(alpha, y, line.isLogo ? kLogoBands : kTextBands);
        if (line.isLogo) {
            renderX(ButtonPicture::EngineLogo, 192, y, 256, 128, {255, 255, 255, alpha});
        } else {
            print_TextCentered({0, static_cast<float>(y)}, line.text, {240, 240, 0, alpha}, line.scale, line.scale);
        }
    }
}

void leave() {
    if (gActivePads[0]) gActivePads[0]->playActive = true;
    if (CREDIT_MENU) {
        CREDIT_MENU = false;
        menuOff();
        quitToTitle();
    } else {
        PAD_EVENT_CANCEL = true;
        EXTRA_OPTION_MENU_FLAG = false;
        OPTION_MENU_FLAG = true;
    }
    scrollOffset = 0;
    framesLeft = kCreditFrames;
}

}  // namespace

void render_ExtraOptionMenu() {
    if (level == kTitleLevel) {
        render_Vortex();
    } else {
        applyMusicSlider();
        setBGMVolume(MUSIC_VOLUME);
        padAnd = kAllButtons;
    }
    drawButtonHint(ButtonPicture::B, 483, kCancelWord, kTextColour);

    --framesLeft;
    if (framecnt % 2 == 0) ++scrollOffset;
    start_RenderCredit(scrollOffset);
    if (wasReleased(kPadB | kPadStart) || framesLeft <= 0) leave();
}
