/*
 * Polls the console's reset button and disc drive, and takes the game over while the drive is in
 * trouble. Once an error is seen, checkDiscError does not return until the drive is ready: it
 * stops the rumble motor and the sounds, then keeps redrawing a message and asking the drive
 * again. The text passes through shownLines, because the drawing callback takes no arguments. The
 * reset button is polled inside that loop as well, since the caller cannot do it meanwhile.
 */
#include "frontend/screens/disc_error.h"

#include <array>

#include "frame/main_camera.h"
#include "frame/scene.h"
#include "frame/sound.h"
#include "frontend/screens/setting_rows.h"
#include "frontend/screens/widgets.h"
#include "frontend/text.h"
#include "platform/console/dvd.h"
#include "platform/console/os.h"
#include "platform/console/video.h"
#include "platform/engine/render_state.h"

namespace {

using Lines = std::array<std::string_view, 3>;

// Stays up for the whole interruption when the language is not English.
constexpr Lines kReadingLines{"", "READING DISC. PLEASE WAIT.", ""};

struct DiscError {
    DriveState state;
    Lines lines;
};

constexpr DiscError kDiscErrors[] = {
    {DriveState::CoverOpen,
     {"THE DISC COVER IS OPEN.", "IF YOU WANT TO CONTINUE THE GAME,", "PLEASE CLOSE THE DISC COVER."}},
    {DriveState::NoDisc, {"NO DISC FOUND.", "PLEASE INSERT DORREL", "LANTERN CROSSINGS GAME DISC."}},
    {DriveState::WrongDisc,
     {"THIS IS NOT THE DORREL LANTERN CROSSINGS", "GAME DISC. PLEASE INSERT DORREL", "LANTERN CROSSINGS GAME DISC."}},
    {DriveState::Retry,
     {"THE GAME DISC COULD NOT BE READ.", "PLEASE READ THE CONSOLE'S", "INSTRUCTION BOOKLET FOR MORE INFORMATION."}},
    {DriveState::FatalError,
     {"AN ERROR HAS OCCURRED. TURN THE POWER OFF", "AND REFER TO THE CONSOLE'S",
      "INSTRUCTION BOOKLET FOR MORE INFORMATION"}},
};

bool reset = false;  // the reset button has been seen pressed
Lines shownLines = kReadingLines;

// An error's lines stay up while the drive gets going again. There are English ones only.
void chooseLines(DriveState state) {
    // A state without an entry in the table also leaves the earlier lines standing.
    if (!(LANGUAGE & kLanguageEnglish)) return;
    for (const DiscError& error : kDiscErrors) {
        if (error.state == state) shownLines = error.lines;
    }
}

void drawLines() {
    RwRenderStateSet(kStateCullMode, RwCullMode::None);
    render_DiskErrorMsg(shownLines[0], shownLines[1], shownLines[2]);
}

}  // namespace

void checkReboot() {
    if (OSGetResetButtonState()) {
        // Only noted here; the restart waits for a later call that finds the button up.
        reset = true;
    } else if (reset) {
        reset = false;
        OSResetSystem(kResetHot, 0, false);
    }
}

void checkDiscError() {
    shownLines = kReadingLines;
    DriveState state = DVDGetDriveStatus();
    if (!isDriveError(state)) return;

    stopMotor();
    pauseAllSounds();
    // The wait ends on Ready alone. A state that isDriveError would not count as an error is
    // enough to skip the wait, but not to end it.
    while (state != DriveState::Ready) {
        chooseLines(state);
        if (Scene.camera) {
            showOnBlack(drawLines);
        } else {
            // Without a camera there is nothing to draw with, so the loop just keeps pace with the
            // display.
            VIWaitForRetrace();
        }
        state = DVDGetDriveStatus();
        checkReboot();
    }
    unpauseAllSounds();
}

void render_DiskErrorMsg(std::string_view line1, std::string_view line2, std::string_view line3) {
    useAlphaBlending();
    drawRect(kWholeScreen, kBlackoutColour);
    drawFrame({30, 180, 610, 285}, kHighlightColour);
    float y = 200;
    for (const std::string_view line : {line1, line2, line3}) {
        print_TextCentered({0, y}, line, kHighlightColour, kRowScale, kRowScale);
        y += 25;
    }
}
