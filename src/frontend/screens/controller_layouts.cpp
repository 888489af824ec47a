// The controller screen: a picture of each layout, to page through and choose from.
#include "frontend/screen_flags.h"
#include "frontend/screens/screens.h"
#include "frontend/screens/widgets.h"
#include "frontend/settings.h"
#include "world/banks/banks.h"

namespace {

constexpr int kFirstLayout = 1;
constexpr int kLastLayout = 3;

// The pictures of layouts 2 and 3 are found by counting on from these, so each language's three
// sprites must have consecutive numbers.
constexpr ByLanguage<int> kFirstPicture{kSpriteControls1, kSpriteControlsFrench, kSpriteControlsGerman,
                                        kSpriteControlsSpanish, kSpriteControlsItalian};

// Gives the shown and the default layout one value, so accepting keeps the page on screen, while
// cancelling, which passes the old default, drops any paging. The config type counts from 0:
// layout 3 is set as type 2.
void leaveWith(int layout) {
    CONTROLLER_MENU_FLAG = false;
    OPTION_MENU_FLAG = true;
    shownController = defaultController = layout;
    g_controlConfig_setConfigType(layout - kFirstLayout);
}

void turnPage(int step) {
    shownController += step;
    PAD_EVENT_SCROLL = true;
}

}  // namespace

void render_ControllerMenu() {
    if (takeAccept()) {
        PAD_EVENT_SELECT = true;
        leaveWith(shownController);
    } else if (padEventSQ()) {
        PAD_EVENT_CANCEL = true;
        leaveWith(defaultController);
    } else if (wasPressed(kPadLeft) && shownController > kFirstLayout) {
        turnPage(-1);
    } else if (wasPressed(kPadRight) && shownController < kLastLayout) {
        turnPage(1);
    }

    // Layout 1 adds nothing to the language's first picture, layout 3 adds 2.
    RwTexture* picture = sprites[kFirstPicture.current() + shownController - kFirstLayout];
    if (picture && currentLanguage() >= 0) drawPicture(picture, kWholeScreen, kWholeTexture, kPictureColour);
    render_Pad_Msg();
}
