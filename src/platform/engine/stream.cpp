/*
 * Reads whole files into memory through the installed file functions.
 */
#include "platform/engine/stream.h"

RwFileFunctions& RwOsGetFileInterface() {
    static RwFileFunctions installed;
    return installed;
}

std::optional<RwStream> RwStreamOpen(std::string_view path) {
    constexpr std::size_t kReadSize = 64 * 1024;

    const RwFileFunctions& files = RwOsGetFileInterface();
    RwFile* file = files.open ? files.open(path, "rb") : nullptr;
    if (!file) return std::nullopt;

    RwStream stream{std::string(path), {}};
    // A short read ends the loop, so a file of exactly 64 KB takes a second read, which returns 0.
    // The final resize trims the unused space.
    for (std::size_t got = kReadSize; got == kReadSize;) {
        const std::size_t size = stream.bytes.size();
        stream.bytes.resize(size + kReadSize);
        got = files.read(stream.bytes.data() + size, 1, kReadSize, file);
        stream.bytes.resize(size + got);
    }
    files.close(file);
    return stream;
}
