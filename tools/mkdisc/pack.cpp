/*
 * Splits a set of loose files into those that stay as they are and those joined into one archive
 * with a text directory. The first pass checks each path and sorts pointers to the contents by
 * key, so nothing is copied twice and the input must stay unchanged meanwhile. The second pass
 * walks that order once, writing a directory line and then the bytes it describes. Any failure
 * throws, so no partial disc is returned.
 */
#include "mkdisc/pack.h"

#include <stdexcept>

#include "frame/text.h"

namespace mkdisc {
namespace {

constexpr std::size_t kSector = 2048;
constexpr std::size_t kLongestLine = 255;
constexpr std::size_t kRoomPerEntry = 64;  // in the game's copy of the directory

// These are streamed from the disc while they play.
bool staysLoose(const std::string& upperPath) { return upperPath.ends_with(".THP") || upperPath.ends_with(".ADP"); }

// The directory's order: by name, then folder, byte by byte, the shorter first.
using Key = std::pair<std::string, std::string>;

Key keyOf(const std::string& upperPath) {
    // With no slash, rfind gives npos and adding 1 wraps to 0, so the folder is empty. "A/B/C.TXT"
    // gives {"C.TXT", "A/B/"}.
    const std::size_t nameStart = upperPath.rfind('/') + 1;
    return {upperPath.substr(nameStart), upperPath.substr(0, nameStart)};
}

}  // namespace

Files pack(const Files& loose) {
    Files disc;
    std::map<Key, const Bytes*> packed;
    std::size_t totalSize = 0;
    for (const auto& [path, contents] : loose) {
        const std::string upper = upperCase(path);
        // These characters separate the directory's fields and lines, so a path holding one would
        // split its own entry.
        if (upper.find_first_of("|\r\n") != std::string::npos)
            throw std::runtime_error(path + ": not a name for a disc");
        if (staysLoose(upper)) {
            disc[path] = contents;
        } else if (packed.emplace(keyOf(upper), &contents).second) {
            // A whole extra sector is more than the padding can take, so the reserved room
            // suffices.
            totalSize += contents.size() + kSector;
        } else {
            throw std::runtime_error(path + ": another file has that name, but for its case");
        }
    }

    Bytes& archive = disc["data.hff"];
    archive.reserve(totalSize);
    std::string lines;
    for (const auto& [key, contents] : packed) {
        // The archive's size is this file's offset only until its contents are appended, so the
        // line comes first.
        const std::string line =
            formatText("%s|%s|%zu|%zu\n", key.first.c_str(), key.second.c_str(), contents->size(), archive.size());
        if (line.size() > kLongestLine) throw std::runtime_error(key.second + key.first + ": the path is too long");
        lines += line;
        archive.insert(archive.end(), contents->begin(), contents->end());
        // Rounds up to a whole sector: 2049 bytes become 4096, while 2048 stay. An empty file adds
        // nothing and shares its offset with the next.
        archive.resize((archive.size() + kSector - 1) / kSector * kSector);
    }
    if (packed.empty()) throw std::runtime_error("there is nothing to pack");
    // Ten entries must take fewer than 640 bytes together; the count line is left out of the sum.
    if (lines.size() >= kRoomPerEntry * packed.size()) throw std::runtime_error("the paths are too long on average");
    disc["data.toc"] = toBytes(std::to_string(packed.size()) + "\n" + lines);
    return disc;
}

}  // namespace mkdisc
