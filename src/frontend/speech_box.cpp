// The speech box: slides in from the speaker's side, plays his line and pages through its text.
#include "frame/pad.h"
#include "frontend/box_state.h"
#include "frontend/boxes.h"
#include "frontend/screens/screens.h"
#include "frontend/speaker_names.h"
#include "frontend/text.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "hero/stats.h"
#include "world/cutscene/timeline.h"

using namespace dialog;

namespace {

constexpr std::string_view kHeroName = "dorrel";

// Everything below START but A and B.
constexpr std::uint32_t kButtonsWithheld = 0x73F;

constexpr int kSlideStep = 15;
// At this offset both boxes rest at the same place, from 20 to 620. The hero's arrives from the
// left edge and the others' from the right.
constexpr int kSlideEnd = 620;
constexpr float kBoxWidth = 600;
constexpr float kBoxTop = 297;
constexpr float kBoxBottom = 427;
constexpr float kTabTop = 267;
constexpr float kTabSlant = 10;
constexpr float kHeroTabWidth = 150;
constexpr float kTabMargin = 30;

constexpr float kTextLeft = 35;
constexpr float kTextRight = 605;
constexpr float kNameTop = 274;
constexpr float kTextTop = 307;
constexpr float kLineStep = 25;

// Silences the hero and sets him waiting while a line runs. The withheld buttons are masked even
// when there is no hero instance.
void parkHero() {
    if (dorrelInst) {
        stopChannel(dorrelInst->sound3d);
        stopChannel(heroRecord().cometSound);
        // What is saved is playerCode itself, not whatever code the instance was running.
        dorrelInst->savedCode = playerCode;
        dorrelInst->code = playerWaitCode;
    }
    padAnd &= ~kButtonsWithheld;
}

bool confirmed() { return (padNedge & kPadA) != 0; }

// Decides both whether the prompt is shown and whether A may close the last page, so the picture
// and the button agree.
bool mayBeClosed() { return skippable || dialog_length <= 0; }

void drawPrompt() { renderX(ButtonPicture::A, 584, 392, 32, 32, kPictureColour); }

// The panel from `near`, the end with the name tab, to `far`.
void drawPanel(float near, float far, float tabWidth) {
    // The sign mirrors the tab. The hero's box at rest has `near` at 20, so its tab stands on 20
    // to 170 and narrows to 30 to 160 at the top. Another speaker's has `near` at 620 and runs
    // leftwards from there.
    const float inward = far > near ? 1.0f : -1.0f;
    const RwV2d corner{near, kBoxTop};
    const RwV2d tabOuter{near + inward * kTabSlant, kTabTop};
    const RwV2d tabInner{near + inward * (tabWidth - kTabSlant), kTabTop};
    const RwV2d tabFoot{near + inward * tabWidth, kBoxTop};

    useAlphaBlending();
    drawRect({near, kBoxTop, far, kBoxBottom}, kPanelColour);
    drawPolygon({corner, tabOuter, tabInner, tabFoot}, kPanelColour);
    drawOutline({corner, tabOuter, tabInner, tabFoot, {far, kBoxTop}, {far, kBoxBottom}, {near, kBoxBottom}},
                kHighlightColour);
    if (mayBeClosed()) drawPrompt();
}

void render_TextBox() {
    slide(xoffset, kSlideStep, kSlideEnd);
    drawPanel(xoffset - kBoxWidth, xoffset, kHeroTabWidth);
}

void render_NPCTextBox(int nameWidth) {
    slide(xoffset, kSlideStep, kSlideEnd);
    const float left = kScreenWidth - xoffset;
    drawPanel(left + kBoxWidth, left, nameWidth + kTabMargin);
}

void drawName(std::string_view name) {
    // Blanks the digit of a name such as "sir richard1". It has to be cleared again, or later
    // print_Text calls would lose their digits too.
    nonum = true;
    // Other speakers' names are set to end at 605, which works because name_length leaves out the
    // blanked digit at the end.
    print_Text({name == kHeroName ? kTextLeft : kTextRight - name_length, kNameTop}, name, kTextColour, 1, 1);
    nonum = false;
}

void drawPage(std::string_view text) {
    for (int i = 0; i < kPageLines; ++i) {
        // print_String takes the value from GLOBAL_TEXT_end_index as a number of characters, not
        // as a position. A line with a count of 0 draws nothing.
        print_String({kTextLeft, kTextTop + kLineStep * i}, text, kTextColour, GLOBAL_TEXT_start_index[i],
                     GLOBAL_TEXT_end_index[i], 1, 1);
    }
}

// Whether the box carries on in this frame: its speaker is still there and it is not paused.
bool isRunning() {
    // Without a speaker the box closes itself here, so callers may use NPCSPEAKING freely once
    // this function has returned true.
    if (!NPCSPEAKING) {
        destroy_Font();
        return false;
    }
    dialogChannel = NPCSPEAKING->sound3d;
    if (pauseIfAsked()) {
        CINEMATIC_OFF = true;
        return false;
    }
    if (resumeIfAsked()) CINEMATIC_OFF = false;
    // While paused, the pause menu is drawn in place of the box, and the false result below holds
    // back the wait timer and the paging.
    if (renderText_state == BoxState::Paused) render_PauseMenu2();
    return renderText_state == BoxState::Showing;
}

// A line with nothing to show or say lasts as long as its scene.
void waitForScene() {
    if (g_tomAnim.inputUnlocked) destroy_Font();
}

}  // namespace

void init_Speech(Instance* speaker, int line) {
    // The box is begun before its speaker, line and name are filled in. A null speaker gives line
    // entry -1 and an empty name, and the next isRunning call closes the box.
    beginBox();
    NPCSPEAKING = speaker;
    setLine(speaker ? speaker->dialogueEntry : -1, line);
    char_name = speaker ? speakerDisplayName(speaker->uniqueName) : std::string();
    name_length = speakerNameWidth(char_name);
    CHAR_FLAG = true;
    wait_timer = kOpeningFrames;
    parkHero();
}

// Runs the box for one frame. The panel slides in while wait_timer counts down; the name, the
// voice and the page follow from the frame in which it reaches 0.
void render_Text(std::string_view name, std::string_view text) {
    if (!isRunning()) return;
    if (wait_timer > 0) --wait_timer;
    if (text.empty()) return waitForScene();

    if (name == kHeroName) {
        render_TextBox();
    } else {
        render_NPCTextBox(name_length);
    }
    if (wait_timer == 0) {
        drawName(name);
        playSample(NPCSPEAKING->sound3d, 1.0f, 1000.0f);
    }
    if (GLOBAL_TEXT_TEST) layOutPage(kPageLines);
    if (wait_timer == 0) drawPage(text);

    if (!confirmed()) return;
    if (!isLastPage()) {
        // Turning the page only raises the flag. The new page is laid out by the layOutPage call
        // above on the next frame.
        GLOBAL_TEXT_TEST = true;
    } else if (mayBeClosed() || CHEAT_ON) {
        destroy_Font();
    }
}

// Plays a line without panel or text. Unlike render_Text it closes without a button once
// dialog_length is 0 or less; A closes it earlier only if the line is skippable.
void render_Speech() {
    if (!isRunning()) return;
    if (wait_timer > 0) {
        --wait_timer;
        return;
    }
    if (dialog_index < 0) return waitForScene();

    playSample(NPCSPEAKING->sound3d, 3.0f, 5.0f);
    if (skippable) {
        useAlphaBlending();
        drawPrompt();
    }
    if (dialog_length <= 0 || (skippable && confirmed())) destroy_Font();
}
