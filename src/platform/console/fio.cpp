/*
 * Opens files below machine.hostFolder and hands out the host's descriptors as handles. FIOFopen()
 * enters each one in `openFiles` and FIOFclose() takes it out. The other calls look there first,
 * so a number that is not listed fails without touching a descriptor that the process opened for
 * something else.
 */
#include "platform/console/fio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "platform/console/host/files.h"
#include "platform/console/host/machine.h"

namespace {

// A handle is the host's descriptor. Only those handed out here are honoured.
std::set<FIOHandle> openFiles;

int hostFlags(unsigned flags) {
    // Without kFIOWrite the file is opened for reading only, even if kFIORead is missing too.
    const int access = !(flags & kFIOWrite) ? O_RDONLY : flags & kFIORead ? O_RDWR : O_WRONLY;
    return access | (flags & kFIOCreate ? O_CREAT : 0) | (flags & kFIOTruncate ? O_TRUNC : 0) | O_CLOEXEC;
}

}  // namespace

FIOHandle FIOFopen(std::string_view path, unsigned flags) {
    const bool create = flags & kFIOCreate;
    std::error_code error;
    // A failure here is not checked, because the open() below then fails as well. Only the last
    // name of the path may be new, so subfolders are not created.
    if (create) std::filesystem::create_directories(machine.hostFolder, error);
    const auto found = findInside(machine.hostFolder, path, create);
    if (!found || std::filesystem::is_directory(*found, error)) return kFIOInvalid;

    const int file = open(found->c_str(), hostFlags(flags), 0666);
    if (file < 0) return kFIOInvalid;
    openFiles.insert(file);
    return file;
}

// An unlisted handle stops at the erase and close() is not called. A listed one is forgotten even
// if close() fails.
bool FIOFclose(FIOHandle file) { return openFiles.erase(file) && close(file) == 0; }

bool FIOFstat(FIOHandle file, FIOStat& stat) {
    struct stat host {};
    if (!openFiles.contains(file) || fstat(file, &host) != 0) return false;
    stat.size = static_cast<std::uint32_t>(host.st_size);
    return true;
}

bool FIOFseek(FIOHandle file, std::uint32_t position) {
    return openFiles.contains(file) && lseek(file, position, SEEK_SET) >= 0;
}

bool FIOFflush(FIOHandle file) { return openFiles.contains(file) && fsync(file) == 0; }

std::int32_t FIOFread(FIOHandle file, void* buffer, std::uint32_t size) {
    // A single read(), so the count may be less than `size`, and it is 0 at the end of the file.
    return openFiles.contains(file) ? static_cast<std::int32_t>(read(file, buffer, size)) : -1;
}

std::int32_t FIOFwrite(FIOHandle file, const void* buffer, std::uint32_t size) {
    return openFiles.contains(file) ? static_cast<std::int32_t>(write(file, buffer, size)) : -1;
}
