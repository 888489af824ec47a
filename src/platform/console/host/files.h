// The host's files: names that stay inside a folder, and writes that happen whole or not at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "platform/bytes.h"

// What `path` names under `folder`, matched without regard to case; nothing when it is missing or lies outside,
// be it by ".." or by a link. With `mayBeNew`, the last name need not exist yet.
std::optional<std::filesystem::path> findInside(const std::filesystem::path& folder, std::string_view path,
                                                bool mayBeNew = false);

// False unless the whole buffer was filled.
bool readFileRange(const std::filesystem::path& path, std::span<std::uint8_t> buffer, std::uint64_t offset);

// A crash or a power cut at any moment leaves the file as it was or as it is meant to be.
bool replaceFile(const std::filesystem::path& path, ByteView contents);

// What replaceFile() adds to the name of the file that it is still writing.
constexpr std::string_view kUnfinishedSuffix = ".new";
