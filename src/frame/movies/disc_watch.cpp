/*
 * Holds the caller in a loop for as long as the drive has a problem, drawing a text screen once
 * per retrace. Each pass picks the lines for the drive's state, writes them straight into the
 * frame buffer, waits, swaps and asks the drive again. Movie playback calls it after every
 * picture, and the blocking disc reads call it while they wait.
 */
#include "frame/movies/disc_watch.h"

#include <array>
#include <cstring>

#include "frame/console_font.h"
#include "frontend/language.h"
#include "frontend/screens/disc_error.h"
#include "platform/console/demo_display.h"
#include "platform/console/dvd.h"
#include "platform/console/os.h"

namespace {

constexpr int kMiddleColumn = 20;
constexpr int kFirstRow = 13;
constexpr int kRowSpacing = 2;

using Lines = std::array<const char*, 4>;

struct Message {
    DriveState state;
    Lines lines;
};

constexpr Lines kReading{"", "READING DISC. PLEASE WAIT.", "", ""};

constexpr Message kMessages[] = {
    {DriveState::CoverOpen,
     {"THE DISC COVER IS OPEN.", "IF YOU WANT TO CONTINUE THE GAME,", "PLEASE CLOSE THE DISC COVER.", ""}},
    {DriveState::NoDisc, {"NO DISC FOUND.", "PLEASE INSERT DORREL", "LANTERN CROSSINGS GAME DISC.", ""}},
    {DriveState::WrongDisc,
     {"THIS IS NOT THE DORREL LANTERN", "CROSSINGS GAME DISC.", "PLEASE INSERT DORREL LANTERN",
      "CROSSINGS GAME DISC."}},
    {DriveState::Retry,
     {"THE GAME DISC COULD NOT BE READ.", "PLEASE READ THE", "CONSOLE'S INSTRUCTION BOOKLET", "FOR MORE INFORMATION."}},
    {DriveState::FatalError,
     {"AN ERROR HAS OCCURRED.", "TURN THE POWER OFF AND REFER TO THE", "CONSOLE'S INSTRUCTION",
      "BOOKLET FOR MORE INFORMATION."}},
};

// A busy drive has no message of its own, so the last one stays up while the disc spins up.
void chooseLines(DriveState state, Lines& lines) {
    // Without the English bit the caller's lines stay as they are, which is the reading message.
    if (!(LANGUAGE & kLanguageEnglish)) return;
    for (const Message& message : kMessages) {
        if (message.state == state) lines = message.lines;
    }
}

void drawLines(const Lines& lines) {
    const std::span<std::uint8_t> frameBuffer = DEMOGetCurrentBuffer();
    DEMOBeforeRender();
    GXCopyDisp(frameBuffer, true);
    // The text is written by the processor, so the copy must have finished or it would land on top
    // of the letters.
    GXDrawDone();
    XFONTSetFrameBuffer(frameBuffer.data());
    XFONTClearScreen(XFontColour::Black);
    int row = kFirstRow;
    for (const char* line : lines) {
        // Centres by character count: the 26 characters of the reading message start at column 20
        // - 13 = 7. An empty line prints nothing but still takes up its row.
        XFONTPrintf(kMiddleColumn - static_cast<int>(std::strlen(line)) / 2, row, "%s", line);
        row += kRowSpacing;
    }
    // The video hardware reads memory, not the processor's cache, so the letters must be written
    // back before the swap.
    DCStoreRange(frameBuffer.data(), fbSize);
}

}  // namespace

void waitForRetraceAfter(std::uint32_t last) {
    while (VIGetRetraceCount() == last) VIWaitForRetrace();
}

void THPcheckDiscError() {
    Lines lines = kReading;
    std::uint32_t last = VIGetRetraceCount();
    DriveState state = DVDGetDriveStatus();
    if (!isDriveError(state)) return;
    // The loop ends on Ready, not on the first state without an error, so a busy drive still holds
    // the screen.
    while (state != DriveState::Ready) {
        chooseLines(state, lines);
        drawLines(lines);
        waitForRetraceAfter(last);
        DEMOSwapBuffers();
        last = VIGetRetraceCount();
        state = DVDGetDriveStatus();
        checkReboot();
    }
}
