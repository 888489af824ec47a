/*
 * Serves reads of the disc folder from a queue sorted by priority. DVDOpen() resolves a name to an
 * index into `entries`, DVDReadAsyncPrio() queues a read, and serviceDrive() works the queue from
 * the front until it is empty or a read fails. Two states describe trouble: `heldState` is imposed
 * from outside and stops the queue, while `readState` records a failed read. DVDReadPrio() passes
 * the queue by.
 */
#include "platform/console/dvd.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "platform/console/host/files.h"
#include "platform/console/host/machine.h"
#include "platform/console/video.h"
#include "platform/report.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPollsPerRetrace = 64;

// Holds a pointer to the caller's DVDFileInfo and a view of its buffer, so both must stay in place
// until the read finishes or is cancelled.
struct Read {
    DVDFileInfo* file;
    std::span<std::uint8_t> buffer;
    std::uint32_t offset;
    DVDCallback callback;
    int priority;
};

// DVDFileInfo::entry is an index into this list. Nothing is removed from it, so indices stay
// valid, and opening the same path again reuses its entry.
std::vector<fs::path> entries;  // every file that has been opened
std::deque<Read> waiting;       // the most urgent (lowest priority number) first
DriveState heldState = DriveState::Ready;
DriveState readState = DriveState::Ready;  // how the first waiting read last failed

bool isWithinReach(const DVDFileInfo& file, std::uint32_t length, std::uint32_t offset) {
    // The offset is checked first so that the unsigned subtraction cannot wrap. For a file of 100
    // bytes read from 0, a length of 2147 passes and 2148 does not.
    return file.entry >= 0 && file.entry < std::ssize(entries) && offset <= file.length &&
           length < file.length - offset + kDiscSectorSize;
}

std::int32_t transfer(const DVDFileInfo& file, std::span<std::uint8_t> buffer, std::uint32_t offset) {
    // Relies on isWithinReach() having passed. A read of 2048 bytes from the start of a 100-byte
    // file takes 100 from the host, zeroes the other 1948 and returns 100.
    const std::size_t count = std::min<std::size_t>(buffer.size(), file.length - offset);
    if (!readFileRange(entries[file.entry], buffer.first(count), offset)) return kDVDResultFatal;
    std::ranges::fill(buffer.subspan(count), 0);
    return static_cast<std::int32_t>(count);
}

void noteFailedRead(const DVDFileInfo& file) {
    // Only the step from Ready into trouble is reported, so repeated attempts at the same read do
    // not repeat the message.
    if (readState == DriveState::Ready) reportBadFile(entries[file.entry].string(), "cannot be read");
    std::error_code error;
    readState = fs::is_directory(machine.discFolder, error) ? DriveState::Retry : DriveState::NoDisc;
}

// Before there is a camera, the game waits on a troubled drive without showing frames. Let time pass all the same:
// the window can then be closed, and no core spins.
void paceWaiting() {
    static std::uint32_t lastRetrace = 0;
    static int polls = 0;
    // Counts the calls made within one retrace. The first one sets 0, and the 64th after it waits.
    polls = lastRetrace == VIGetRetraceCount() ? polls + 1 : 0;
    lastRetrace = VIGetRetraceCount();
    if (polls >= kPollsPerRetrace) VIWaitForRetrace();
}

}  // namespace

DriveState currentDriveState() { return heldState != DriveState::Ready ? heldState : readState; }

bool insertDisc(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        reportBadFile(folder.string(), fs::exists(folder, error) ? "is not a folder" : "there is no such disc folder");
        return false;
    }
    // Made absolute so that a later change of the working directory does not move the disc.
    machine.discFolder = fs::absolute(folder, error);
    return true;
}

// A callback may start or cancel reads, so each read leaves the queue before its callback runs.
void serviceDrive() {
    while (heldState == DriveState::Ready && !waiting.empty()) {
        const Read read = waiting.front();
        const std::int32_t result = transfer(*read.file, read.buffer, read.offset);
        // The failed read stays in the queue for another attempt, and those behind it are not
        // tried in this pass.
        if (result < 0) return noteFailedRead(*read.file);
        readState = DriveState::Ready;
        waiting.pop_front();
        if (read.callback) read.callback(result, *read.file);
    }
}

void DVDInit() {}

std::string insertedDiscFolder() { return machine.discFolder.string(); }

bool DVDOpen(std::string_view path, DVDFileInfo& file) {
    const auto found = findInside(machine.discFolder, path);
    if (!found) return false;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*found, error);
    // Results are signed 32-bit byte counts, so a larger file could not be reported correctly.
    if (error || size > std::numeric_limits<std::int32_t>::max()) return false;

    const auto entry = std::ranges::find(entries, *found) - entries.begin();
    if (entry == std::ssize(entries)) entries.push_back(*found);
    file = {static_cast<int>(entry), static_cast<std::uint32_t>(size)};
    return true;
}

void DVDClose(DVDFileInfo& file) {
    DVDCancel(file);
    file = {};
}

bool DVDReadAsyncPrio(DVDFileInfo& file, void* buffer, std::uint32_t length, std::uint32_t offset, DVDCallback callback,
                      int priority) {
    if (!isWithinReach(file, length, offset)) return false;
    // upper_bound places the read behind those of equal priority: a new 2 among 1, 2, 2, 3 goes
    // just before the 3. Equal reads thus run in the order they were asked for.
    waiting.insert(std::ranges::upper_bound(waiting, priority, {}, &Read::priority),
                   {&file, {static_cast<std::uint8_t*>(buffer), length}, offset, callback, priority});
    serviceDrive();
    return true;
}

std::int32_t DVDReadPrio(DVDFileInfo& file, void* buffer, std::uint32_t length, std::uint32_t offset,
                         int /*priority*/) {
    if (heldState != DriveState::Ready || !isWithinReach(file, length, offset)) return kDVDResultFatal;
    return transfer(file, {static_cast<std::uint8_t*>(buffer), length}, offset);
}

void DVDCancel(DVDFileInfo& file) {
    // The callbacks are gathered and run only after the erasing, because one of them may start a
    // read and so change the queue.
    std::vector<DVDCallback> callbacks;
    std::erase_if(waiting, [&](const Read& read) {
        if (read.file == &file && read.callback) callbacks.push_back(read.callback);
        return read.file == &file;
    });
    // With no read left to retry, the trouble is forgotten. While others wait, the state stands
    // until one succeeds.
    if (waiting.empty()) readState = DriveState::Ready;
    for (const DVDCallback callback : callbacks) callback(kDVDResultCancelled, file);
}

DriveState DVDGetDriveStatus() {
    if (currentDriveState() != DriveState::Ready) paceWaiting();
    // Starts reads that were queued under a held state since lifted. After a failed read, polling
    // alone does not try it again.
    if (readState == DriveState::Ready) serviceDrive();
    return currentDriveState();
}

void consoleSetDriveState(DriveState state) { heldState = state; }
