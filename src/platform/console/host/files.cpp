/*
 * Resolves names below a folder and reads or replaces whole files on the host. findInside() walks
 * a path one name at a time, matching each against the folder's listing and checking where links
 * lead before going deeper. replaceFile() writes a neighbour under a temporary name and renames it
 * over the target once its bytes are flushed.
 */
#include "platform/console/host/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace fs = std::filesystem;

namespace {

// Owns one descriptor and closes it at the end of its scope. Copying is ruled out because two
// owners would close the same number twice. Opening can fail, so ask isOpen() before using get().
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }

    bool isOpen() const { return fd_ >= 0; }
    int get() const { return fd_; }

private:
    int fd_;
};

bool sameName(std::string_view a, std::string_view b) {
    // Folds only the letters a to z. Other bytes, accented letters included, must match exactly.
    const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    return std::ranges::equal(a, b, {}, fold, fold);
}

// Of several spellings the exact one wins, then the first in byte order.
std::optional<fs::path> findEntry(const fs::path& folder, std::string_view name) {
    std::optional<fs::path> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string entry = it->path().filename();
        if (entry == name) return it->path();
        if (sameName(entry, name) && (!found || it->path() < *found)) found = it->path();
    }
    return found;
}

// Both paths are resolved through their links and compared name by name, so "/disc2" does not
// count as inside "/disc". A path that does not exist cannot be resolved and gives false.
bool liesInside(const fs::path& folder, const fs::path& path) {
    std::error_code folderError, pathError;
    const fs::path outer = fs::canonical(folder, folderError);
    const fs::path inner = fs::canonical(path, pathError);
    return !folderError && !pathError && std::ranges::mismatch(outer, inner).in1 == outer.end();
}

bool writeAll(const Descriptor& file, ByteView data) {
    while (!data.empty()) {
        const ssize_t written = write(file.get(), data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as a failure, as the loop might otherwise never end.
        if (written <= 0) return false;
        data = data.subspan(written);
    }
    return true;
}

}  // namespace

std::optional<fs::path> findInside(const fs::path& folder, std::string_view path, bool mayBeNew) {
    // A zero byte would end the name early when it reaches the host as a C string, which would
    // then open something other than what was matched.
    if (folder.empty() || path.find('\0') != path.npos) return {};
    fs::path place = folder;
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // The last name has no slash after it: "a/b" loses two characters, then "b" only one.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name.empty() || name == ".") continue;
        if (name == "..") return {};

        const auto entry = findEntry(place, name);
        // A new last name has nothing to resolve, but its folder was checked in the round before.
        // An entry that exists must pass the check below, even with `mayBeNew`.
        if (!entry && mayBeNew && path.empty()) return place / name;
        if (!entry || !liesInside(folder, *entry)) return {};
        place = *entry;
    }
    return place;
}

bool readFileRange(const fs::path& path, std::span<std::uint8_t> buffer, std::uint64_t offset) {
    // O_NONBLOCK keeps the open from hanging on a named pipe that has no writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.isOpen()) return false;
    while (!buffer.empty()) {
        const ssize_t count = pread(file.get(), buffer.data(), buffer.size(), static_cast<off_t>(offset));
        if (count < 0 && errno == EINTR) continue;
        // A count of 0 means that the file ended before the buffer was full. An empty buffer
        // succeeds as soon as the file opens.
        if (count <= 0) return false;
        buffer = buffer.subspan(count);
        offset += count;
    }
    return true;
}

bool replaceFile(const fs::path& path, ByteView contents) {
    // The lock keeps a second copy of the game from writing the same unfinished file.
    const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen()) return false;
    // Held until `folder` is closed on return, so it covers the removal, the writing and the
    // rename.
    flock(folder.get(), LOCK_EX);

    const fs::path unfinished = path.string().append(kUnfinishedSuffix);
    // Clears what an interrupted write left behind, since O_EXCL refuses a name that exists.
    unlink(unfinished.c_str());
    const Descriptor file(unfinished, O_WRONLY | O_CREAT | O_EXCL);
    // The order matters: the bytes are flushed before the rename, or a power cut could leave the
    // final name on a file without its contents. The rename replaces the old file in one step.
    if (!file.isOpen() || !writeAll(file, contents) || fsync(file.get()) != 0 ||
        rename(unfinished.c_str(), path.c_str()) != 0) {
        unlink(unfinished.c_str());
        return false;
    }
    fsync(folder.get());  // not every file system can, and the file is in place either way
    return true;
}
