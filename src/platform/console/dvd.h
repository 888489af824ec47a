// The disc drive. The disc is a folder; names match without regard to case and never lead out of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What DVDGetDriveStatus() reports.
enum class DriveState {
    FatalError = -1,
    Ready = 0,
    Busy = 1,
    Waiting = 2,
    NoDisc = 4,
    CoverOpen = 5,
    WrongDisc = 6,
    Retry = 11,  // the disc cannot be read
};

// The drive needs the player's help.
constexpr bool isDriveError(DriveState state) {
    return state != DriveState::Ready && state != DriveState::Busy && state != DriveState::Waiting;
}

constexpr int kDiscSectorSize = 2048;

// A read's result is the number of bytes read, or one of these.
constexpr std::int32_t kDVDResultFatal = -1;
constexpr std::int32_t kDVDResultCancelled = -3;

struct DVDFileInfo {
    int entry = -1;  // which file of the disc; -1 while closed
    std::uint32_t length = 0;
};

using DVDCallback = void (*)(std::int32_t result, DVDFileInfo& file);

void DVDInit();

// The folder that holds the disc, to name it in a message about the disc as a whole. Empty for a disc with nothing on
// it.
std::string insertedDiscFolder();

bool DVDOpen(std::string_view path, DVDFileInfo& file);
void DVDClose(DVDFileInfo& file);  // cancels its reads

// Starts a read. A sound drive finishes it, callback and all, before this returns. A drive in trouble holds on to
// it and tries again at every retrace, while DVDGetDriveStatus() says what is wrong.
//
// A read may run up to a sector past the end of the file: those bytes are zeros and do not count in the result.
// False, and no callback, when the file is not open or the range lies further out.
bool DVDReadAsyncPrio(DVDFileInfo& file, void* buffer, std::uint32_t length, std::uint32_t offset, DVDCallback callback,
                      int priority);

// Reads at once and returns the result; kDVDResultFatal when the drive is in trouble.
std::int32_t DVDReadPrio(DVDFileInfo& file, void* buffer, std::uint32_t length, std::uint32_t offset, int priority);

// Ends the file's unfinished reads with kDVDResultCancelled.
void DVDCancel(DVDFileInfo& file);

DriveState DVDGetDriveStatus();
