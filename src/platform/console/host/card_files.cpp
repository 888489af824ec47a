/*
 * Maps card files to host files and back. The host name carries owner and name in escaped form,
 * and the host file's size gives the length, so listCardFiles() needs to open nothing.
 * readCardStatus() and writeCardFile() share one header layout and must change together. Names
 * that hostName() could not have produced are passed over, both in listing and in removal.
 */
#include "platform/console/host/card_files.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/console/host/files.h"
#include "platform/console/windowless.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kEnding = ".card";
constexpr std::uint32_t kMagic = 0x44435244;  // "DCRD"
constexpr std::size_t kOwnerLength = kCARDGameCode.size() + kCARDMakerCode.size();
// Larger host files are counted as this size, which also keeps the length within 32 bits.
constexpr std::uintmax_t kLargestFile = 16 << 20;

// Letters and digits stand for themselves, "_" for a blank, and "%XX" for any other byte.
std::string escape(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += '_';
        } else {
            // A slash becomes "%2F", and "-", "_" and "%" are escaped as well. No dash is left in
            // either part, so the one between owner and name is unambiguous.
            escaped += {'%', kDigits[c >> 4], kDigits[c & 15]};
        }
    }
    return escaped;
}

std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = text[i] == '_' ? ' ' : text[i];
        // An escape needs two characters after the "%"; a shorter rest is taken as it stands.
        // Wrong digits are not caught here but by the comparison in parseHostName().
        if (c == '%' && i + 2 < text.size()) {
            std::from_chars(&text[i + 1], &text[i + 1] + 2, c, 16);
            i += 2;
        }
        plain += static_cast<char>(c);
    }
    return plain;
}

// Nothing for a name that hostName() would not have made.
std::optional<CardFile> parseHostName(std::string_view host) {
    const std::size_t dash = host.find('-');
    if (dash == host.npos || !host.ends_with(kEnding)) return {};
    const std::string_view stem = host.substr(0, host.size() - kEnding.size());
    CardFile file{unescape(stem.substr(0, dash)), unescape(stem.substr(dash + 1))};
    const bool fits = file.owner.size() == kOwnerLength && !file.name.empty() && file.name.size() <= kCARDMaxNameLength;
    // Writing the name anew must give the same text. "GXQEQ7-a.b.card" is refused because the name
    // "a.b" is written as "a%2Eb", and so is "%2f" in small letters. Each card file thus has
    // exactly one host name.
    if (!fits || hostName(file) != host) return {};
    return file;
}

bool listNames(const fs::path& folder, std::vector<std::string>& names) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored)) names.push_back(it->path().filename());
    }
    // A folder is listed in no fixed order, so sorting keeps the order of the files the same from
    // one listing to the next.
    std::ranges::sort(names);
    return !error;
}

}  // namespace

CardFile ownCardFile(std::string_view name, std::uint32_t length) {
    return {std::string(kCARDGameCode).append(kCARDMakerCode), std::string(name), length};
}

std::string hostName(const CardFile& file) { return (escape(file.owner) + '-' + escape(file.name)).append(kEnding); }

bool listCardFiles(const fs::path& folder, std::vector<CardFile>& files) {
    files.clear();
    std::vector<std::string> names;
    if (!listNames(folder, names)) return false;
    for (const std::string& name : names) {
        auto file = parseHostName(name);
        if (!file) continue;
        std::error_code error;
        const std::uintmax_t size = fs::file_size(folder / name, error);
        if (error) return false;
        // The lower bound keeps the subtraction from wrapping: a host file shorter than its header
        // has length 0.
        file->length = std::clamp<std::uintmax_t>(size, kCardFileHeaderSize, kLargestFile) - kCardFileHeaderSize;
        files.push_back(*file);
    }
    return true;
}

bool removeCardFiles(const fs::path& folder) {
    std::vector<std::string> names;
    if (!listNames(folder, names)) return false;
    // Names that are not a card file's count as done and stay untouched. The first removal that
    // fails ends the pass and leaves the rest.
    return std::ranges::all_of(names, [&](const std::string& name) {
        std::string_view finished = name;
        // Drafts left by an interrupted replaceFile() are removed too: "X.card.new" is judged as
        // "X.card".
        if (finished.ends_with(kUnfinishedSuffix)) finished.remove_suffix(kUnfinishedSuffix.size());
        std::error_code error;
        return !parseHostName(finished) || fs::remove(folder / name, error);
    });
}

CARDStat basicStatus(const CardFile& file) {
    // Splits the owner by the length of the game code: "GXQEQ7" gives "GXQE" and "Q7".
    return {.fileName = file.name,
            .gameCode = file.owner.substr(0, kCARDGameCode.size()),
            .makerCode = file.owner.substr(kCARDGameCode.size()),
            .length = file.length};
}

bool readCardStatus(const fs::path& folder, const CardFile& file, CARDStat& stat) {
    // Filled in before anything is read, so the name, codes and length are set even when this
    // returns false.
    stat = basicStatus(file);
    if (file.length == 0) return true;  // cut off in its header
    std::uint8_t header[kCardFileHeaderSize];
    if (!readFileRange(folder / hostName(file), header, 0)) return false;

    // A damaged header only costs the file its pictures. Whether its contents are sound is for their owner to say.
    ByteReader in(header);
    // Without the magic number the picture fields keep their defaults, and the call still
    // succeeds.
    if (in.u32() != kMagic) return true;
    stat.bannerFormat = static_cast<CARDPictureFormat>(in.u8());
    stat.iconAnimation = static_cast<CARDIconAnimation>(in.u8());
    for (auto& format : stat.iconFormat) format = static_cast<CARDPictureFormat>(in.u8());
    for (auto& speed : stat.iconSpeed) speed = static_cast<CARDIconSpeed>(in.u8());
    stat.iconAddress = in.u32();
    stat.commentAddress = in.u32();
    return true;
}

// The header leaves out name, codes and length, since those come from the host name and size. The
// length listed later follows from `contents`, not from file.length.
bool writeCardFile(const fs::path& folder, const CardFile& file, const CARDStat& stat, ByteView contents) {
    ByteWriter out;
    out.u32(kMagic);
    out.u8(static_cast<std::uint8_t>(stat.bannerFormat));
    out.u8(static_cast<std::uint8_t>(stat.iconAnimation));
    for (const auto format : stat.iconFormat) out.u8(static_cast<std::uint8_t>(format));
    for (const auto speed : stat.iconSpeed) out.u8(static_cast<std::uint8_t>(speed));
    out.u32(stat.iconAddress);
    out.u32(stat.commentAddress);
    // The contents have to begin at kCardFileHeaderSize, because listCardFiles() subtracts that
    // much from the host file's size.
    out.align(kCardFileHeaderSize);
    out.bytes(contents);
    return replaceFile(folder / hostName(file), out.data());
}
