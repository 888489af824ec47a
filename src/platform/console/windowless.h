// The console without a window, for the driver and the tests: unpaced, on a simulated clock, with its pad in the
// caller's hands and every fault that a screen reacts to on tap.
//
// A process that never starts the console has one like this too, with no disc, no cards and no OpenGL.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/card.h"
#include "platform/console/dvd.h"
#include "platform/console/os.h"
#include "platform/console/pad.h"

struct WindowlessSetup {
    std::string discFolder;  // empty: a disc with nothing on it
    std::string cardFolder;  // holds a/ and b/; empty: no cards
    std::string hostFolder;  // for host file I/O; empty: none
    bool draw = false;       // an offscreen 640 x 480 picture, or no OpenGL at all
    bool makeCard = true;    // an empty card A, unless there is a card already
};

// False, with a line on standard error, when the disc folder or OpenGL cannot be had. The OpenGL context belongs to
// the calling thread: run the game, and call consoleReadPicture(), on that one.
bool consoleStartWindowless(const WindowlessSetup& setup);

// ---- Keeping step

// Runs at the end of every retrace, so once for each frame shown, whoever shows it.
void consoleSetRetraceHook(std::function<void()> hook);

enum class Shutdown { PowerOff, HotReset, SystemMenu, Panic };

// Runs when the game ends its run. If it returns, the process exits.
void consoleSetShutdownHook(std::function<void(Shutdown)> hook);

// The simulated clock starts at 10:08 on the first of January 2000.
void consoleSetTime(OSTime ticks);

// ---- Input and output

// What port 0 reads from now on. Unplug it with an `err` of kPADErrorNoController.
void consoleSetPad(const PADStatus& status);
bool consoleMotorRunning();
void consoleSetResetButton(bool held);

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // top row first
};

// The picture as it stands: in the retrace hook, the frame just shown. Empty without OpenGL.
Screenshot consoleReadPicture();

constexpr int kConsoleSampleRate = 48000;

// The 800 pairs (left, right) mixed at the last retrace.
std::span<const std::int16_t> consoleLastSound();

// ---- Faults

// Holds the drive in a state until it is set to Ready again. Reads wait meanwhile.
void consoleSetDriveState(DriveState state);

enum class CardCall {
    Probe,
    Mount,
    Check,
    FreeBlocks,
    GetStatus,
    SetStatus,
    Open,
    Read,
    Close,
    Create,
    Write,
    Commit,
    Delete,
    Format,
    Unmount,
};

constexpr int kEveryTime = -1;

// The next `times` such calls on the slot do nothing but give `result`. A format that succeeds cures Broken and
// Encoding, and so does a check that succeeds for Broken.
void consoleFailCardCall(int slot, CardCall call, CARDResult result, int times = kEveryTime);
void consoleClearCardFaults();

struct CardModel {
    bool inserted = true;  // and its folder exists
    int sectorSize = kCARDSectorSize;
    int capacity = 251 * kCARDSectorSize;
    int maxFiles = kCARDMaxFiles;
};

void consoleSetCardModel(int slot, const CardModel& model);

// The host file that holds one of the game's card files: kCardFileHeaderSize bytes, then the contents.
std::string consoleCardFilePath(int slot, std::string_view name);
constexpr int kCardFileHeaderSize = 32;
