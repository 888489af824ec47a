/*
 * Runs the hint box, both for script hints and for info spheres. Either opener calls beginBox
 * first, then sets the text, and openHintBox raises MENU_FLAG last. From then on render_Menu
 * slides the panel, prints the page, plays the sample and counts towards the next page, once a
 * frame. The box state is shared with the speech box; only the two page timers belong to this
 * code.
 */
#include "frontend/hints.h"

#include "frame/music.h"
#include "frame/pad.h"
#include "frontend/box_state.h"
#include "frontend/boxes.h"
#include "frontend/message_files.h"
#include "frontend/screens/screens.h"
#include "frontend/settings.h"
#include "frontend/text.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "hero/weapons.h"

using namespace dialog;

namespace {

constexpr int kHintLines = 2;
constexpr int kFramesPerCharacter = 5;
constexpr int kHintFrames = 300;
constexpr int kInfoFrames = 240;
constexpr float kSphereReach = 3.0f;

constexpr int kSlideStep = 2;
constexpr int kSlideEnd = 110;
constexpr float kBoxHeight = 60;

int dialog_auto_advance = 0;  // frames that the page stays
int dialog_auto_counter = 0;  // frames that it has stayed

void openHintBox(int frames) {
    dialog_auto_advance = frames;
    dialog_auto_counter = 0;
    dialogChannel = kNoChannel;
    menu_wait_timer = kOpeningFrames;
    MENU_FLAG = true;
}

// The talk button is Y in one controller layout and Z in the others.
std::string withTalkButton(std::string text) {
    const bool talksWithY = g_currentControlConfig == kConfigLBoost;
    // Looks for the sign of the button that does not talk in this layout. Only its first
    // occurrence is replaced.
    const std::size_t wrong = text.find(talksWithY ? '$' : '*');
    if (wrong != std::string::npos) text[wrong] = talksWithY ? '*' : '$';
    return text;
}

void render_MenuTextBox() {
    slide(yoffset, kSlideStep, kSlideEnd);
    const Rect2d panel = rectAt(20, yoffset - kBoxHeight, 600, kBoxHeight);
    useAlphaBlending();
    drawRect(panel, kPanelColour);
    drawFrame(panel, kHighlightColour);
}

void drawPage(std::string_view text) {
    for (int i = 0; i < kHintLines; ++i) {
        const int count = GLOBAL_TEXT_end_index[i];
        // Longer lines start further left to stay centred: 12 characters begin at 325 - 120 = 205.
        print_String({325.0f - 10 * count, 55.0f + 25 * i}, text, kTextColour, GLOBAL_TEXT_start_index[i], count, 1, 1);
    }
}

void resumeWithStart() {
    renderText_state = BoxState::Showing;
    counter = Pause::Resuming;
    PAUSE_FROM_DIALOG = false;
    padAnd = kAllButtons;
    ENABLE_CONTROL = false;
    commitPlaySettings();
    applyMusicSlider();
    setBGMVolume(MUSIC_VOLUME);
    SOUND_VOLUME = FX_ORIGINAL_VOLUME;
}

void turnPageWhenDue() {
    // The last page stays past its time until the sample has ended, so a voice is not cut off.
    if (++dialog_auto_counter < dialog_auto_advance) return;
    if (!isLastPage()) {
        dialog_auto_counter = 0;
        GLOBAL_TEXT_TEST = true;
    } else if (dialog_length <= 0) {
        destroy_Font();
    }
}

}  // namespace

void init_Menu(int line) {
    beginBox();
    setLine(static_cast<int>(g_charDialogs.entries.size()) - 1, line);
    openHintBox(kHintFrames);
    if (!dorrelInst) return;
    dorrel_abortComet();
    dorrel_abortSpiritBlastCharge();
}

void render_Menu(std::string_view text) {
    if (pauseIfAsked()) return;
    resumeIfAsked();
    // While paused nothing below runs, so the slide, the sample and the page timer stand still
    // together.
    if (renderText_state == BoxState::Paused) return padNedge & kPadStart ? resumeWithStart() : render_PauseMenu2();

    if (menu_wait_timer > 0) --menu_wait_timer;
    if (text.empty()) return;

    render_MenuTextBox();
    if (menu_wait_timer == 0) {
        drawPage(text);
        playSample(dialogChannel, 1.0f, 1000.0f);
    }
    // Replaces the time given by openHintBox: a page of 40 characters stays 200 frames. On the
    // first page the opening delay counts towards that.
    if (GLOBAL_TEXT_TEST) dialog_auto_advance = kFramesPerCharacter * layOutPage(kHintLines);
    turnPageWhenDue();
}

void createInfoSphere(int message, const RwV3d& position) {
    // An older sphere would otherwise close the new box when its own timer ran out.
    for (Instance* other : listedObjects()) {
        if (other->code == infoSphereCode) del_inst(other);
    }
    Instance* sphere = instanceAt(init_inst(position, kUntyped, InstanceKind::Code, infoSphereCode));
    if (!sphere) return;

    beginBox();
    setText(message == kInfoTalk ? withTalkButton(infoText(message)) : infoText(message));
    openHintBox(kInfoFrames);
    INFO_FLAG = true;
    sphere->hitTimer = kInfoFrames;
}

// It closes whichever box is up by then, not only its own.
void infoSphereCode(Instance* sphere) {
    // Both must hold: a camera within reach keeps the sphere however long its timer has expired.
    if (sphere->camDist > kSphereReach && sphere->hitTimer < 1) {
        if (MENU_FLAG || CHAR_FLAG) destroy_Font();
        del_inst(sphere);
    }
    --sphere->hitTimer;
}
