#include "frame/archive.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/archive/buffered_file.h"
#include "frame/archive/directory.h"
#include "frame/archive/reading.h"
#include "frontend/screens/disc_error.h"
#include "platform/console/dvd.h"
#include "platform/console/os.h"
#include "platform/console/video.h"
#include "platform/engine/engine.h"
#include "platform/engine/memory.h"
#include "platform/engine/stream.h"
#include "platform/report.h"

namespace {

constexpr std::string_view kDirectoryPath = "data.toc";
constexpr std::string_view kDataPath = "data.hff";
constexpr int kReadPriority = 2;
constexpr std::uintptr_t kBufferAlignment = 32;
// A file's buffer follows a header at the start of its arena entry, and the header counts against the arena.
constexpr std::uint32_t kArenaEntryHeader = 32;

struct OpenFile : RwFile {
    int size = 0;  // 0 while the record is free
    int offset = 0;
    int position = 0;
    std::uint8_t* buffer = nullptr;  // the whole file, in the engine's resource arena

    std::size_t remaining() const { return static_cast<std::size_t>(size - position); }
};

void freeBuffer(std::uint8_t* buffer) {
    if (buffer) RwResourcesFree(buffer - kArenaEntryHeader);
}

ArchiveDirectory g_hff_TOC;
DVDFileInfo g_hff_fileInfo;
std::array<OpenFile, 8> fileHandles;
RwFileFunctions previousFileInterface;
ProgressPacer progress(50);

bool DVDReadAsyncDone = false;
std::int32_t DVDReadAsyncResult = 0;

OpenFile& openFile(RwFile* file) {
    if (!file) OSPanic("dlfs", __LINE__, "fptr");
    return *static_cast<OpenFile*>(file);
}

void DVDReadAsyncCB(std::int32_t result, DVDFileInfo&) {
    DVDReadAsyncResult = result;
    DVDReadAsyncDone = true;
}

// Waits out any trouble with the drive. Returns the bytes read, or a negative number.
std::int32_t readSectors(void* buffer, std::uint32_t length, std::uint32_t offset) {
    DVDReadAsyncDone = false;
    if (!DVDReadAsyncPrio(g_hff_fileInfo, buffer, length, offset, DVDReadAsyncCB, kReadPriority))
        return kDVDResultFatal;
    while (!DVDReadAsyncDone) {
        checkDiscError();
        if (!DVDReadAsyncDone) VIWaitForRetrace();
    }
    return DVDReadAsyncResult;
}

// Returns what went wrong; null when `file` now holds the entry's bytes.
const char* load(const ArchiveDirectory::Entry& entry, OpenFile& file) {
    // The drive reads whole sectors. An entry that begins inside one is refused: reading from the next sector up
    // instead would drop the entry's first bytes and pass off as many from past its end, where the next file may
    // begin, as its own.
    if (entry.offset % kDiscSectorSize != 0) return "does not begin at a sector of the archive";
    if (std::int64_t{entry.offset} + entry.size > g_hff_fileInfo.length) return "lies beyond the end of the archive";

    const std::uint32_t length = (entry.size + (kDiscSectorSize - 1u)) / kDiscSectorSize * kDiscSectorSize;
    auto* entryStart = static_cast<std::uint8_t*>(RwResourcesAllocate(kArenaEntryHeader + length));
    if (!entryStart) {
        // Only open files live in the arena, so a file that would fit in it alone is kept out by the others.
        return kArenaEntryHeader + length > RwResourcesGetArenaSize()
                   ? "too large for the resource arena"
                   : "does not fit in the resource arena beside the files already open";
    }
    std::uint8_t* buffer = entryStart + kArenaEntryHeader;
    if (reinterpret_cast<std::uintptr_t>(buffer) % kBufferAlignment != 0) {
        OSPanic("dlfs", __LINE__, "!((int)f->buffer & 31)");
    }
    if (readSectors(buffer, length, entry.offset) < entry.size) {
        freeBuffer(buffer);
        return "could not be read";
    }
    file = {{}, entry.size, entry.offset, 0, buffer};
    return nullptr;
}

void countTowardLoadingBar(std::size_t bytes) {
    if (!fileCallback) return;
    fileTotalSize += static_cast<int>(std::min<std::size_t>(bytes, INT_MAX - fileTotalSize));
    progress.poll();
}

// The archive is read-only.
std::size_t hffFwrite(const void*, std::size_t, std::size_t, RwFile*) { return 0; }
int hffFputs(std::string_view, RwFile*) { return 0; }
int hffFflush(RwFile*) { return 0; }

// A folder without the directory is no disc at all, which tells its owner more than the missing file alone.
void reportNoDisc() {
    const std::string folder = insertedDiscFolder();
    if (!folder.empty()) reportBadFile(folder, "holds no game disc (no data.toc)");
}

constexpr RwFileFunctions kArchiveFunctions{
    .exists = hffFexist,
    .open = hffFopen,
    .close = hffFclose,
    .read = hffFread,
    .write = hffFwrite,
    .gets = hffFgets,
    .puts = hffFputs,
    .eof = hffFeof,
    .seek = hffFseek,
    .flush = hffFflush,
    .tell = hffFtell,
};

}  // namespace

bool DolphinInstallFileSystem() {
    DVDInit();
    return RwEngineRegisterPlugin(_rwDolphinFSOpen, _rwDolphinFSClose);
}

bool _rwDolphinFSOpen() {
    if (!g_hff_TOC.load(kDirectoryPath)) {
        if (!dlFexist(kDirectoryPath)) reportNoDisc();
        return false;
    }
    if (!DVDOpen(kDataPath, g_hff_fileInfo)) {
        reportBadFile(kDataPath, "cannot be opened");
        g_hff_TOC.clear();
        return false;
    }
    previousFileInterface = RwOsGetFileInterface();
    RwOsGetFileInterface() = kArchiveFunctions;
    return true;
}

void _rwDolphinFSClose() {
    g_hff_TOC.clear();
    DVDClose(g_hff_fileInfo);
    RwOsGetFileInterface() = previousFileInterface;
    dlDisconnectHost();
}

RwFile* hffFopen(std::string_view path, std::string_view mode) {
    const ArchiveDirectory::Entry* entry = mode.starts_with('r') ? g_hff_TOC.find(path) : nullptr;
    const auto file = std::ranges::find(fileHandles, 0, &OpenFile::size);
    if (!entry || entry->size == 0 || file == fileHandles.end()) return nullptr;
    if (const char* problem = load(*entry, *file)) {
        reportBadFile(path, problem);
        return nullptr;
    }
    return &*file;
}

int hffFclose(RwFile* file) {
    if (!file) return 0;
    freeBuffer(openFile(file).buffer);
    openFile(file) = {};
    return 0;
}

std::size_t hffFread(void* buffer, std::size_t size, std::size_t count, RwFile* file) {
    OpenFile& open = openFile(file);
    countTowardLoadingBar(bytesIn(size, count));
    const std::size_t length = std::min(bytesIn(size, count), open.remaining());
    if (length == 0) return 0;
    std::memcpy(buffer, open.buffer + open.position, length);
    open.position += static_cast<int>(length);
    return length / size;
}

char* hffFgets(char* buffer, int length, RwFile* file) {
    if (!buffer) OSPanic("dlfs", __LINE__, "buffer");
    OpenFile& open = openFile(file);
    // A buffer of no length has no room even for the terminator: counted as it stands, the room would wrap round to
    // the whole rest of the file.
    const auto room = static_cast<std::size_t>(std::max(length, 1) - 1);
    countTowardLoadingBar(room);
    const std::size_t copied = std::min(room, open.remaining());
    if (copied == 0) return nullptr;
    std::memcpy(buffer, open.buffer + open.position, copied);
    open.position += static_cast<int>(cutLine(buffer, copied));
    return buffer;
}

int hffFseek(RwFile* file, long offset, int origin) {
    OpenFile& open = openFile(file);
    if (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END) return 0;
    const long base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? open.position : open.size;
    open.position = static_cast<int>(base + std::clamp(offset, -base, open.size - base));
    return 0;
}

long hffFtell(RwFile* file) { return openFile(file).position; }

bool hffFeof(RwFile* file) { return openFile(file).remaining() == 0; }

bool hffFexist(std::string_view path) { return g_hff_TOC.find(path) != nullptr; }

bool hffFindName(std::string_view path, int& size, int& offset) {
    const ArchiveDirectory::Entry* entry = g_hff_TOC.find(path);
    size = entry ? entry->size : 0;
    offset = entry ? entry->offset : 0;
    return entry != nullptr;
}

std::optional<Bytes> readArchiveFile(std::string_view path) {
    RwFile* file = hffFopen(path, "r");
    if (!file) {
        reportBadFile(path, "cannot be opened");
        return std::nullopt;
    }
    Bytes bytes(openFile(file).remaining());
    hffFread(bytes.data(), 1, bytes.size(), file);
    hffFclose(file);
    return bytes;
}
