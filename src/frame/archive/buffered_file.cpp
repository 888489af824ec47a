/*
 * Gives files on the disc and files on a host machine one set of stdio-like calls. The mode alone
 * picks the device: plain reading goes to the disc, every other mode to the host. Reads pass
 * through a cache inside the BufferedFile unless they are large and aligned enough to go straight
 * to the caller, while writes go to the host at once and empty the cache. Every transfer starts
 * from the record's own position, which stays between 0 and size. A file from dlFopen belongs to
 * the caller until dlFclose.
 */
#include "frame/archive/buffered_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "frame/archive/reading.h"
#include "platform/console/dvd.h"
#include "platform/console/fio.h"
#include "platform/console/os.h"

namespace {

// A multiple of kTransferAlignment (320 times 32), so a length rounded up by readDevice still fits
// in the cache.
constexpr std::uint32_t kCacheSize = 10240;
constexpr std::uint32_t kTransferAlignment = 32;  // of a device transfer's address and length
constexpr int kReadPriority = 2;

struct AccessMode {
    std::string_view text;
    std::string_view binaryText;
    unsigned flags;
    bool append;
};

// Spellings must match exactly: "r+b" is known, "rb+" is not. The first row alone has bare
// kFIORead as its flags, which is what dlFopen tests to choose the disc.
constexpr AccessMode kAccessModes[] = {
    {"r", "rb", kFIORead, false},
    {"w", "wb", kFIOWrite | kFIOCreate | kFIOTruncate, false},
    {"a", "ab", kFIOWrite | kFIOCreate, true},
    {"r+", "r+b", kFIORead | kFIOWrite, false},
    {"w+", "w+b", kFIORead | kFIOWrite | kFIOCreate | kFIOTruncate, false},
    {"a+", "a+b", kFIORead | kFIOWrite | kFIOCreate, true},
};

int FSOpenFiles = 0;
bool FIOStarted = false;
ProgressPacer progress(100);

}  // namespace

struct BufferedFile {
    enum class Kind { Disc = 1, Host = 2 };

    // Aligned because the device transfers directly into it.
    alignas(kTransferAlignment) std::array<std::uint8_t, kCacheSize> cache;
    std::uint32_t cacheStart = 0;  // the stretch of the file that the cache holds
    std::uint32_t cacheLength = 0;

    Kind kind = Kind::Disc;
    bool readable = true;
    DVDFileInfo disc;
    FIOHandle host = kFIOInvalid;
    std::uint32_t position = 0;
    std::uint32_t size = 0;

    // The first test keeps the unsigned subtraction from wrapping. With a start of 10240 and a
    // length of 500, places 10240 to 10739 are held; a length of 0 holds nothing.
    bool caches(std::uint32_t place) const { return place >= cacheStart && place - cacheStart < cacheLength; }
};

namespace {

const AccessMode* dlAccessToMode(std::string_view text) {
    for (const AccessMode& mode : kAccessModes) {
        if (text == mode.text || text == mode.binaryText) return &mode;
    }
    return nullptr;
}

// Blocks until the host answers. Later calls return at once, until dlDisconnectHost clears the
// flag.
void connectHost() {
    if (FIOStarted) return;
    while (!FIOInit(0, 2, 4)) continue;
    while (!FIOQuery()) continue;
    FIOStarted = true;
}

// Tries reading first, so a file that is already there keeps its contents; only when that fails is
// one created. This lets "r+" open a new file although its flags do not ask for creation.
void ensureHostFileExists(std::string_view path) {
    FIOHandle handle = FIOFopen(path, kFIORead);
    if (handle == kFIOInvalid) handle = FIOFopen(path, kFIOWrite | kFIOCreate);
    if (handle != kFIOInvalid) FIOFclose(handle);
}

bool openOnHost(BufferedFile& file, std::string_view path, const AccessMode& mode) {
    connectHost();
    ensureHostFileExists(path);
    file.kind = BufferedFile::Kind::Host;
    file.readable = (mode.flags & kFIORead) != 0;
    file.host = FIOFopen(path, mode.flags);
    if (file.host == kFIOInvalid) return false;

    FIOStat stat;
    if (!FIOFstat(file.host, stat)) {
        // The record's destructor does not close the handle, so a failure after opening has to do
        // it here.
        FIOFclose(file.host);
        return false;
    }
    file.size = stat.size;
    if (mode.append) file.position = file.size;
    return true;
}

bool openOnDisc(BufferedFile& file, std::string_view path) {
    if (!DVDOpen(path, file.disc)) return false;
    file.size = file.disc.length;
    return true;
}

// `buffer` has room for `length` rounded up to the transfer alignment.
bool readDevice(BufferedFile& file, void* buffer, std::uint32_t length, std::uint32_t offset) {
    // For example, 100 bytes are requested as 128.
    const std::uint32_t rounded = (length + kTransferAlignment - 1) / kTransferAlignment * kTransferAlignment;
    std::int64_t result = -1;
    if (file.kind == BufferedFile::Kind::Disc) {
        result = DVDReadPrio(file.disc, buffer, rounded, offset, kReadPriority);
    } else if (FIOFseek(file.host, offset)) {
        result = FIOFread(file.host, buffer, rounded);
    }
    // Near the end of the file fewer than the rounded bytes may arrive, so reaching length is
    // enough. The signed 64-bit result keeps -1, from a failed seek, below any length.
    return result >= length;
}

// start must lie before the end of the file, or the subtraction gives nothing or wraps; both
// callers see to that.
bool fillCache(BufferedFile& file, std::uint32_t start) {
    const std::uint32_t length = std::min(file.size - start, kCacheSize);
    const bool filled = readDevice(file, file.cache.data(), length, start);
    file.cacheStart = start;
    // After a failed read the cache counts as empty, so its doubtful bytes are not handed out.
    file.cacheLength = filled ? length : 0;
    return filled;
}

std::uint32_t misalignment(const void* address) {
    return reinterpret_cast<std::uintptr_t>(address) % kTransferAlignment;
}

// Some of the `wanted` bytes at the position; returns how many, 0 when the device fails.
std::uint32_t readSome(BufferedFile& file, std::uint8_t* destination, std::uint32_t wanted) {
    if (!file.caches(file.position)) {
        // A whole multiple of 32 is not rounded up, so the direct transfer cannot run past the
        // caller's buffer. The cache keeps its old stretch.
        if (wanted >= kCacheSize && wanted % kTransferAlignment == 0 && misalignment(destination) == 0) {
            return readDevice(file, destination, wanted, file.position) ? wanted : 0;
        }
        if (!fillCache(file, file.position)) return 0;
    }
    const std::uint32_t skipped = file.position - file.cacheStart;
    const std::uint32_t length = std::min(wanted, file.cacheLength - skipped);
    std::memcpy(destination, &file.cache[skipped], length);
    return length;
}

// Returns whether all of it was written.
bool writeDevice(BufferedFile& file, const void* source, std::uint32_t length) {
    // Counts as success, so that dlFwrite goes on to the body when there is no head to write.
    if (length == 0) return true;
    const std::int64_t written = FIOFwrite(file.host, source, length);
    // A partial write still advances the position, and a negative result counts as nothing
    // written.
    file.position += static_cast<std::uint32_t>(std::max<std::int64_t>(written, 0));
    file.size = std::max(file.size, file.position);
    return written == length;
}

}  // namespace

BufferedFile* dlFopen(std::string_view path, std::string_view mode) {
    const AccessMode* access = dlAccessToMode(mode);
    if (!access) return nullptr;
    // Owned here until release, so a failed open frees the record.
    auto file = std::make_unique<BufferedFile>();
    if (!(access->flags == kFIORead ? openOnDisc(*file, path) : openOnHost(*file, path, *access))) return nullptr;
    ++FSOpenFiles;
    return file.release();
}

int dlFclose(BufferedFile* file) {
    if (!file) return 0;
    // Frees the record on every path out, whether or not the host closes cleanly.
    const std::unique_ptr<BufferedFile> owned(file);
    --FSOpenFiles;
    if (file->kind == BufferedFile::Kind::Host) return FIOFclose(file->host) ? 0 : EOF;
    DVDClose(file->disc);
    return 0;
}

// Mode "r" means the disc, so a file that is only on the host is not found.
bool dlFexist(std::string_view path) {
    BufferedFile* file = dlFopen(path, "r");
    const bool exists = file != nullptr;
    dlFclose(file);
    return exists;
}

std::size_t dlFread(void* buffer, std::size_t size, std::size_t count, BufferedFile* file) {
    progress.poll();
    // Beyond the end, the unsigned subtraction below would wrap to a huge count.
    if (file->position > file->size) OSPanic("dlfs", __LINE__, "fp->POS <= fp->SOF");
    const auto total =
        static_cast<std::uint32_t>(std::min<std::size_t>(bytesIn(size, count), file->size - file->position));
    std::uint32_t done = 0;
    // One pass may serve only part. With an empty cache at position 0 of a longer file, 15000
    // bytes take two: 10240, then 4760 after a refill.
    while (done < total) {
        const std::uint32_t length = readSome(*file, static_cast<std::uint8_t*>(buffer) + done, total - done);
        if (length == 0) break;
        file->position += length;
        done += length;
    }
    // Whole items only: 10 bytes read as items of 4 return 2, though the position moves by all 10.
    // The zero test also avoids dividing by a size of 0.
    return done == 0 ? 0 : done / size;
}

char* dlFgets(char* buffer, int length, BufferedFile* file) {
    const std::size_t read = length > 1 ? dlFread(buffer, 1, static_cast<std::size_t>(length - 1), file) : 0;
    if (read == 0) return nullptr;
    // The read went past the line, so the surplus is given back: 79 bytes read for a line that
    // takes 12 move the position back by 67.
    file->position -= static_cast<std::uint32_t>(read - cutLine(buffer, read));
    return buffer;
}

int dlFseek(BufferedFile* file, long offset, int origin) {
    if (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END) return -1;
    const long base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? file->position : file->size;
    // The end itself is a valid target; anything outside the file fails and leaves the position
    // alone.
    if (offset < -base || offset > file->size - base) return -1;

    const auto target = static_cast<std::uint32_t>(base + offset);
    const bool reload = file->readable && target < file->size && !file->caches(target);
    // Loads the block around the target: 25000 loads from 20480. The position is set only after
    // this succeeds.
    if (reload && !fillCache(*file, target / kCacheSize * kCacheSize)) return -1;
    file->position = target;
    return 0;
}

int dlFtell(const BufferedFile* file) { return static_cast<int>(file->position); }

bool dlFeof(const BufferedFile* file) { return file->position >= file->size; }

std::size_t dlFwrite(const void* source, std::size_t size, std::size_t count, BufferedFile* file) {
    if (file->kind != BufferedFile::Kind::Host || bytesIn(size, count) > INT32_MAX - file->position) return 0;
    // Reads move the host's own file position too, so it is set again before writing.
    if (size * count == 0 || !FIOFseek(file->host, file->position)) return 0;

    // The cache is stale from here on, so it can carry the bytes before the source's first aligned address.
    file->cacheLength = 0;
    const auto* bytes = static_cast<const std::uint8_t*>(source);
    const auto total = static_cast<std::uint32_t>(size * count);
    // A source 5 bytes past an aligned address has a head of 27; an aligned one has none. A
    // shorter write goes entirely through the cache.
    const std::uint32_t head = std::min(total, (kTransferAlignment - misalignment(bytes)) % kTransferAlignment);
    std::memcpy(file->cache.data(), bytes, head);

    const std::uint32_t start = file->position;
    // The body follows only a complete head, since it relies on the host's position having moved
    // past it.
    if (writeDevice(*file, file->cache.data(), head)) writeDevice(*file, bytes + head, total - head);
    // Counts bytes, not items: 4 items of 8 give 32.
    return file->position - start;
}

std::size_t dlFputs(std::string_view text, BufferedFile* file) { return dlFwrite(text.data(), 1, text.size(), file); }

// Writes are not held back in the cache, so a disc file has nothing to flush and a host file just
// passes the request on.
int dlFflush(BufferedFile* file) { return file->kind != BufferedFile::Kind::Host || FIOFflush(file->host) ? 0 : EOF; }

void dlDisconnectHost() {
    if (FIOStarted) FIOExit();
    FIOStarted = false;
}
