/*
 * Loads a table of contents from a text file and looks paths up in it by binary search. load turns
 * the lines after the count into entries and keeps them in file order, so the file must already be
 * sorted the way hffBSearchCompare compares. One bad line empties the whole directory. find turns
 * a path into the same kind of key that the entries carry.
 */
#include "frame/archive/directory.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "frame/archive/buffered_file.h"
#include "frame/text.h"
#include "platform/report.h"

namespace {

using Entry = ArchiveDirectory::Entry;

constexpr char kSeparator = '|';
constexpr std::size_t kBytesPerEntry = 64;  // the lines must average less, terminators included

// Without its line feed. Nothing at the end of the file, or for a line that is too long.
std::optional<std::string> readLine(BufferedFile* file) {
    std::array<char, 256> buffer{};
    if (!dlFgets(buffer.data(), static_cast<int>(buffer.size()), file)) return std::nullopt;
    std::string line = buffer.data();
    if (line.ends_with('\n')) {
        line.pop_back();
    } else if (!dlFeof(file)) {
        return std::nullopt;
    }
    return line;
}

// A decimal number that is not negative. Blanks round it are allowed.
std::optional<int> parseNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first byte that is not a digit, so the end check refuses "12x". A
    // number too big for an int comes back as an error.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<Entry> parseEntry(std::string_view line) {
    if (std::ranges::count(line, kSeparator) != 3) return std::nullopt;
    // In "A.TXT|DATA/|120|4096" keyEnd is 11 and sizeEnd is 15, which gives the key "A.TXT|DATA/",
    // the size 120 and the offset 4096.
    const std::size_t keyEnd = line.find(kSeparator, line.find(kSeparator) + 1);
    const std::size_t sizeEnd = line.rfind(kSeparator);
    const auto size = parseNumber(line.substr(keyEnd + 1, sizeEnd - keyEnd - 1));
    const auto offset = parseNumber(line.substr(sizeEnd + 1));
    if (!size || !offset) return std::nullopt;
    return Entry{std::string(line.substr(0, keyEnd)), *size, *offset};
}

// Returns what is wrong with the file; empty when nothing is.
std::string readEntries(BufferedFile* file, std::vector<Entry>& entries) {
    const auto count = parseNumber(readLine(file).value_or(""));
    if (!count) return "the first line is not the number of entries";

    std::size_t textSize = 0;
    for (int i = 0; i < *count; ++i) {
        const int lineNumber = i + 2;
        const auto line = readLine(file);
        if (!line) return formatText("line %d is missing or too long", lineNumber);
        auto entry = parseEntry(*line);
        if (!entry) return formatText("line %d is not NAME|FOLDER|SIZE|OFFSET", lineNumber);
        textSize += line->size() + 1;
        // The limit is on the total: with a count of 10 the lines may take 639 bytes, so one long
        // line passes if the others are short.
        if (textSize >= kBytesPerEntry * static_cast<std::size_t>(*count)) return "its lines average 64 bytes or more";
        entries.push_back(std::move(*entry));
    }
    return {};
}

std::string keyFor(std::string_view path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0. "data/a.txt" becomes
    // "A.TXT|DATA/".
    const std::size_t nameStart = path.rfind('/') + 1;  // 0 when there is no folder
    return upperCase(path.substr(nameStart)) + kSeparator + upperCase(path.substr(0, nameStart));
}

}  // namespace

int hffBSearchCompare(std::string_view key, std::string_view entry) {
    const auto [k, e] = std::ranges::mismatch(key, entry);
    const bool keyFieldGoesOn = k != key.end() && *k != kSeparator;
    const bool entryFieldGoesOn = e != entry.end() && *e != kSeparator;
    // "A|X/" against "AB|X/" first differs at "|" and "B", so it skips this line and ranks lower.
    // Bytes from 0x80 up rank above ASCII because of the casts.
    if (keyFieldGoesOn && entryFieldGoesOn) return static_cast<unsigned char>(*k) - static_cast<unsigned char>(*e);
    return keyFieldGoesOn ? 1 : entryFieldGoesOn ? -1 : 0;
}

bool ArchiveDirectory::load(std::string_view path) {
    clear();
    BufferedFile* file = dlFopen(path, "r");
    const std::string problem = file ? readEntries(file, entries_) : "cannot be opened";
    dlFclose(file);
    if (problem.empty()) return true;
    reportBadFile(path, problem);
    // Drops the entries that were read before the fault.
    clear();
    return false;
}

const Entry* ArchiveDirectory::find(std::string_view path) const {
    const std::string key = keyFor(path);
    const auto found = std::ranges::partition_point(
        entries_, [&](const Entry& entry) { return hffBSearchCompare(key, entry.key) > 0; });
    // The partition point is the first entry not below the key, which may be another file. The
    // pointer lasts until the next load or clear.
    return found != entries_.end() && found->key == key ? &*found : nullptr;
}
