// A disc's files in memory, and the way to and from a folder. Failures are thrown as std::exception.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/bytes.h"

namespace mkdisc {

// By path from the disc's root, with "/" between folders.
using Files = std::map<std::string, Bytes>;

Files readFolder(const std::filesystem::path& folder);
void writeFolder(const std::filesystem::path& folder, const Files& files);
void writeFile(const std::filesystem::path& path, ByteView contents);

inline Bytes toBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string toText(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace mkdisc
