// Files on the development host. They live in a folder of their own, which no name can lead out of.
#pragma once

#include <cstdint>
#include <string_view>

using FIOHandle = int;
constexpr FIOHandle kFIOInvalid = -1;

enum FIOOpenFlag : unsigned {
    kFIORead = 0x1,
    kFIOWrite = 0x2,
    kFIOCreate = 0x4,
    kFIOTruncate = 0x8,
};

struct FIOStat {
    std::uint32_t size = 0;
};

// The host is this very machine, so the connection is always there.
inline bool FIOInit(int /*channel*/, int /*device*/, int /*frequency*/) { return true; }
inline bool FIOQuery() { return true; }
inline void FIOExit() {}

FIOHandle FIOFopen(std::string_view path, unsigned flags);
bool FIOFclose(FIOHandle file);
bool FIOFstat(FIOHandle file, FIOStat& stat);
bool FIOFseek(FIOHandle file, std::uint32_t position);
bool FIOFflush(FIOHandle file);

// These return the bytes moved, or -1.
std::int32_t FIOFread(FIOHandle file, void* buffer, std::uint32_t size);
std::int32_t FIOFwrite(FIOHandle file, const void* buffer, std::uint32_t size);
