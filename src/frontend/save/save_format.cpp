/*
 * Converts a save record to and from the bytes of a card file. Encoding writes two comment texts,
 * the banner, the icon, a checksum and then the record's fields, and pads the rest. Decoding goes
 * straight to the checksum, compares it with one taken over the fields, reads them and refuses
 * values out of range. Both directions walk the same field list, so they cannot disagree about
 * order. The checksum covers the fields alone, not the texts or pictures.
 */
#include "frontend/save/save_format.h"

#include <array>

#include "frame/archive.h"
#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "frontend/settings.h"
#include "platform/report.h"

namespace {

constexpr std::string_view kGameTitle = "Dorrel Lantern Crossings\n";
constexpr std::size_t kCommentWidth = 32;

// Entry n is the CRC-32 remainder of byte n, highest bit first. For 1, seven shifts bring the bit
// to the top and the eighth drops it and leaves 0x04C11DB7.
constexpr std::array<std::uint32_t, 256> kChecksumTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc << 1 ^ (crc >> 31 ? 0x04C11DB7 : 0);
        table[byte] = crc;
    }
    return table;
}();

// ---- The record

// Hands every field to `visit`, in the order of the file.
template <typename Record, typename Visitor>
void visitFields(Record& r, Visitor visit) {
    // The comma fold runs strictly left to right, which fixes the file order. `auto&` lets one
    // list serve a const record being written and a mutable one being read. Adding, removing or
    // moving a field changes the layout, and files already on cards no longer match it.
    const auto each = [&visit](auto&... fields) { (visit(fields), ...); };
    each(r.fireAmmo, r.iceAmmo, r.normalShots, r.lives, r.health, r.maxHealth, r.comet, r.maxComet, r.power,
         r.maxPower);
    each(r.selectedShot, r.doubleAmmo, r.homingAmmo, r.bounceAmmo, r.levelGems, r.totalGems, r.resumeLevel, r.progress);
    each(r.controlConfig, r.stereo, r.surround, r.subtitles, r.soundSlider, r.musicSlider, r.rumble, r.hardDifficulty);
    each(r.gemCounter, r.gemTaken, r.chestCounter, r.chestOpened, r.levelVisited, r.hintsSeen);
    each(r.medievalQuestsDone, r.carnivalQuestsDone, r.ringContestState, r.factorySwitchMask, r.factoryQuestsDone);
    each(r.houseStage, r.questsDone, r.questsGiven);
}

constexpr std::size_t kBytePadding = 3;

struct FieldWriter {
    ByteWriter& out;

    void operator()(int word) const { out.i32(word); }
    // Without this overload a byte would be promoted and written as an int. It fills a four-byte
    // word with the value first: 1 becomes 01 00 00 00.
    void operator()(std::uint8_t byte) const {
        out.u8(byte);
        out.zeros(kBytePadding);
    }
    template <typename T, std::size_t N>
    void operator()(const std::array<T, N>& table) const {
        // Picks the overload by entry type, so each entry of a byte table takes four bytes as
        // well.
        for (const T& entry : table) (*this)(entry);
    }
};

struct FieldReader {
    ByteReader& in;

    void operator()(int& word) const { word = in.i32(); }
    void operator()(std::uint8_t& byte) const {
        byte = in.u8();
        // Must skip exactly what FieldWriter pads, or every later field is read from the wrong
        // place.
        in.skip(kBytePadding);
    }
    template <typename T, std::size_t N>
    void operator()(std::array<T, N>& table) const {
        for (T& entry : table) (*this)(entry);
    }
};

// ---- What a game can have written

// Far beyond the reach of play, and small enough for the sums and products that the game makes of such numbers.
constexpr int kMaxCount = 1'000'000;
constexpr int kMaxSmallCount = 1000;

// The bookcase has the highest quest bit, so this is 0xFFFFF. A new bit above it must be taken in
// here, or records that hold it are refused.
constexpr int kEveryQuestBit = 2 * kQuestBookcase - 1;

constexpr bool within(int low, int high, auto... values) { return ((values >= low && values <= high) && ...); }

bool areStatsSound(const CarriedStats& s) {
    for (const int gems : s.levelGems) {
        if (!within(0, kMaxCount, gems)) return false;
    }
    // Both bounds are inclusive. Lives and health must be at least 1, while power, comet and
    // ammunition may be negative.
    return within(1, kMaxCount, s.lives, s.health, s.maxHealth, s.maxComet) && within(2, kMaxSmallCount, s.maxPower) &&
           within(-kMaxSmallCount, kMaxSmallCount, s.power) &&
           within(-kMaxCount, kMaxCount, s.comet, s.fireAmmo, s.iceAmmo, s.normalShots) &&
           within(-kMaxCount, kMaxCount, s.doubleAmmo, s.homingAmmo, s.bounceAmmo) &&
           within(kSelectNormal, kSelectIce, s.selectedShot) && within(0, kMaxCount, s.totalGems);
}

bool areSettingsSound(const SaveRecord& r) {
    return r.controlConfig < kConfigCount && within(0, kSliderMax, r.soundSlider, r.musicSlider) &&
           within(0, 1, r.stereo, r.surround, r.subtitles, r.rumble, r.hardDifficulty);
}

// The silenced value of `hintsSeen` is accepted beside the normal range. Races and house stage are
// held to their goals, the other quest counts only to a loose limit.
bool isProgressSound(const SaveRecord& r) {
    return within(kFirstLevel, kLastLevel, r.resumeLevel) && within(0, 100, r.progress) &&
           (within(0, kHintsAllSeen, r.hintsSeen) || r.hintsSeen == kHintsSilenced) &&
           within(0, kMaxSmallCount, r.medievalQuestsDone, r.carnivalQuestsDone, r.factoryQuestsDone) &&
           within(0, kRingRacesGoal, r.ringContestState) && within(0, kLastHouseStage, r.houseStage) &&
           within(0, kEveryQuestBit, r.questsDone, r.questsGiven);
}

// ---- The pictures

struct CardPicture {
    std::string_view path;
    std::size_t imageSize;
};

constexpr CardPicture kBanner{"models/banner.tpl", 96 * 32};
constexpr CardPicture kIcon{"models/icon.tpl", 32 * 32};
constexpr std::size_t kPaletteSize = 512;
constexpr std::uint32_t kPictureFileVersion = 0x0020AF30;

// A texture-palette file starts with its version, its picture count and the offset of a table. Each entry of that
// gives the offsets of an image header and of a palette header, and each header that of its data in its third word.
bool copyFirstPicture(ByteView file, std::size_t imageSize, ByteWriter& out) {
    ByteReader in(file);
    // Follows a header to its data by moving the reader, so both header offsets have to be read
    // from the table entry before the first call.
    const auto dataAt = [&in](std::uint32_t header, std::size_t size) {
        in.seek(header);
        in.skip(8);
        in.seek(in.u32());
        return in.bytes(size);
    };
    if (in.u32() != kPictureFileVersion || in.u32() < 1) return false;
    in.seek(in.u32());
    const std::uint32_t imageHeader = in.u32();
    const std::uint32_t paletteHeader = in.u32();
    const ByteView image = dataAt(imageHeader, imageSize);
    const ByteView palette = dataAt(paletteHeader, kPaletteSize);
    // One test covers all the reads above. Nothing has been added to `out` yet, so a picture goes
    // in whole or not at all.
    if (!in.ok()) return false;
    out.bytes(image);
    out.bytes(palette);
    return true;
}

// The picture's image and palette bytes, or zeros in their place when the file is missing or wrong.
Bytes readPicture(const CardPicture& picture) {
    ByteWriter out;
    const std::optional<Bytes> file = readArchiveFile(picture.path);
    if (file && copyFirstPicture(*file, picture.imageSize, out)) return out.take();
    if (file) reportBadFile(picture.path, "not a texture palette of the right version and size");
    // The same length as a real picture, which keeps the checksum and the fields at their fixed
    // offsets.
    return Bytes(picture.imageSize + kPaletteSize);
}

}  // namespace

std::uint32_t saveChecksum(ByteView data) {
    std::uint32_t crc = 0xFFFFFFFF;
    // The top byte of the running value, mixed with the data byte, picks the entry. For the single
    // byte 0xFF that is entry 0, leaving 0xFFFFFF00, and the inversion returns 0x000000FF.
    for (const std::uint8_t byte : data) crc = crc << 8 ^ kChecksumTable[crc >> 24 ^ byte];
    return ~crc;
}

Bytes encodeSaveFile(std::string_view name, const SaveRecord& record) {
    // Built apart, because the checksum of the fields is written ahead of them.
    ByteWriter payload;
    visitFields(record, FieldWriter{payload});

    ByteWriter out;
    out.text(kGameTitle, kCommentWidth);
    out.text(name, kCommentWidth);
    // The icon is read first, though the banner comes first in the file.
    const Bytes icon = readPicture(kIcon);
    const Bytes banner = readPicture(kBanner);
    out.bytes(banner);
    out.bytes(icon);
    out.u32(saveChecksum(payload.data()));
    out.bytes(payload.data());
    out.align(kSaveFileSize);
    return out.take();
}

std::optional<SaveRecord> decodeSaveFile(ByteView file) {
    // Tested first, so that the fixed offsets below lie inside the file.
    if (file.size() != kSaveFileSize) return std::nullopt;
    ByteReader in(file);
    in.seek(kSaveChecksumOffset);
    // Reading the checksum leaves the reader on the first field, where visitFields starts.
    if (in.u32() != saveChecksum(file.subspan(kSaveHeaderSize, kSaveRecordSize))) return std::nullopt;

    SaveRecord record;
    visitFields(record, FieldReader{in});
    // A matching checksum shows only that the bytes are as they were written. The card writer also
    // decodes its draft before committing it, so a range too narrow here makes saving fail, not
    // just loading.
    if (!areStatsSound(record) || !areSettingsSound(record) || !isProgressSound(record)) return std::nullopt;
    return record;
}
