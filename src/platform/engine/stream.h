// The engine's way to files: through the functions that the game installs, and no other.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

// The base of whatever record a file system keeps for an open file.
struct RwFile {};

// With the meanings of the C library's functions. All are null until a file system is installed.
struct RwFileFunctions {
    bool (*exists)(std::string_view path) = nullptr;
    RwFile* (*open)(std::string_view path, std::string_view mode) = nullptr;
    int (*close)(RwFile* file) = nullptr;
    std::size_t (*read)(void* buffer, std::size_t size, std::size_t count, RwFile* file) = nullptr;
    std::size_t (*write)(const void* buffer, std::size_t size, std::size_t count, RwFile* file) = nullptr;
    char* (*gets)(char* buffer, int length, RwFile* file) = nullptr;
    int (*puts)(std::string_view text, RwFile* file) = nullptr;
    bool (*eof)(RwFile* file) = nullptr;
    int (*seek)(RwFile* file, long offset, int origin) = nullptr;
    int (*flush)(RwFile* file) = nullptr;
    long (*tell)(RwFile* file) = nullptr;
};

// Assign to it to install a file system. Streams need only open, read and close.
RwFileFunctions& RwOsGetFileInterface();

// A file's whole contents, or, made empty, a place to write to.
struct RwStream {
    std::string name;
    Bytes bytes;

    std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

// Opens, reads and closes the file. Nothing, and no report, when it cannot be opened.
std::optional<RwStream> RwStreamOpen(std::string_view path);

inline void RwStreamWrite(RwStream& stream, std::string_view text) {
    stream.bytes.insert(stream.bytes.end(), text.begin(), text.end());
}
