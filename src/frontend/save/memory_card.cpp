#include "frontend/save/memory_card.h"

#include "frontend/save/save_format.h"
#include "platform/console/card.h"

namespace {

constexpr int kMaxBusyProbes = 1000;

std::array<std::uint8_t, kCARDWorkAreaSize> WRAM;

// Keeps a card mounted for the length of a scope.
class MountedCard {
public:
    explicit MountedCard(int slot) : slot_(slot), result_(CARDMount(slot, WRAM)) {}
    ~MountedCard() {
        if (ready()) CARDUnmount(slot_);
    }
    MountedCard(const MountedCard&) = delete;
    MountedCard& operator=(const MountedCard&) = delete;

    CARDResult result() const { return result_; }
    bool ready() const { return result_ == CARDResult::Ready; }

    // Has a broken file system repaired, and tries again.
    void repair() {
        if (result_ != CARDResult::Broken) return;
        result_ = CARDCheck(slot_);
        if (ready()) result_ = CARDMount(slot_, WRAM);
    }

private:
    int slot_;
    CARDResult result_;
};

// Closes a file, or drops an unfinished draft, at the end of a scope.
struct CardFile : CARDFileInfo {
    ~CardFile() {
        if (fileNo >= 0) CARDClose(*this);
    }
};

constexpr bool failed(CARDResult result) { return result != CARDResult::Ready; }

CARDResult probe(int slot, int& sectorSize) {
    CARDResult result = CARDResult::Busy;
    for (int i = 0; i < kMaxBusyProbes && result == CARDResult::Busy; ++i) result = CARDProbeEx(slot, sectorSize);
    return result;
}

constexpr bool needsFormatting(CARDResult mount) {
    return mount == CARDResult::Broken || mount == CARDResult::Encoding;
}

CardResult listingFailure(int slot, CARDResult mount) {
    switch (mount == CARDResult::Broken ? CARDCheck(slot) : mount) {
    case CARDResult::IoError: return CardResult::IoError;
    case CARDResult::Encoding: return CardResult::Damaged;
    case CARDResult::WrongDevice: return CardResult::NotStandard;
    default: return CardResult::MountFailed;
    }
}

void markUsed(MemCardGame& entry, std::string_view name) {
    entry.empty = false;
    entry.length = kSaveRecordSize;
    entry.name = name;
}

void listFile(const CARDStat& stat, MemCardGames& table) {
    if (stat.gameCode != kCARDGameCode || stat.makerCode != kCARDMakerCode) return;
    for (MemCardGame& entry : table) {
        if (stat.fileName == saveFileName(entry.index)) markUsed(entry, stat.fileName);
    }
}

// Tells the console's card manager where the comment and the pictures are.
void describeHeader(CARDStat& stat) {
    stat.commentAddress = kSaveCommentOffset;
    stat.iconAddress = kSavePicturesOffset;
    stat.bannerFormat = CARDPictureFormat::C8;
    stat.iconAnimation = CARDIconAnimation::Loop;
    stat.iconFormat = {CARDPictureFormat::C8};
    stat.iconSpeed = {CARDIconSpeed::Slow};
}

// An older file of the name stays until the commit puts the finished draft in its place.
bool writeFile(int slot, std::string_view name, const SaveRecord& data) {
    CardFile file;
    CARDStat stat;
    if (failed(CARDCreate(slot, name, kSaveFileSize, file))) return false;
    if (failed(CARDGetStatus(slot, file.fileNo, stat))) return false;
    // Only now are the pictures read from the disc: a card that cannot take the file costs no disc read.
    const Bytes contents = encodeSaveFile(name, data);
    // A file that would be refused when loaded must not replace one that loads.
    if (!decodeSaveFile(contents)) return false;
    describeHeader(stat);
    if (failed(CARDWrite(file, contents, 0))) return false;
    if (failed(CARDSetStatus(slot, file.fileNo, stat))) return false;
    return !failed(CARDCommit(file));
}

}  // namespace

std::string saveFileName(int number) { return "DORREL SAVE " + std::to_string(number); }

CardResult checkMemCard(int slot) {
    int sectorSize = 0;
    if (failed(probe(slot, sectorSize))) return CardResult::NoCard;
    if (sectorSize != kCARDSectorSize) return CardResult::NotStandard;

    MountedCard card(slot);
    card.repair();
    // The listing tells an input/output error from the other two, so that the screens offer no format for it.
    if (needsFormatting(card.result()) || card.result() == CARDResult::IoError) return CardResult::Damaged;
    if (!card.ready()) return CardResult::NoCard;

    int freeBytes = 0;
    int freeFiles = 0;
    if (failed(CARDFreeBlocks(slot, freeBytes, freeFiles))) return CardResult::NoCard;
    return freeBytes < kSaveFileSize || freeFiles < 1 ? CardResult::NoRoom : CardResult::Ok;
}

CardResult listMemCardGames(int slot, int value, MemCardGames& table) {
    int index = 0;
    for (MemCardGame& entry : table) entry = {.channel = slot, .value = value, .index = index++, .name = {}};

    const MountedCard card(slot);
    if (!card.ready()) return listingFailure(slot, card.result());

    for (int fileNo = 0; fileNo < kCARDMaxFiles; ++fileNo) {
        CARDStat stat;
        const CARDResult result = CARDGetStatus(slot, fileNo, stat);
        if (result == CARDResult::NoFile || result == CARDResult::NoPermission) continue;
        // It may be one of ours, whose number must not be offered as free.
        if (failed(result)) return CardResult::IoError;
        listFile(stat, table);
    }
    return CardResult::Ok;
}

bool areAllSaveFilesUsed(const MemCardGames& table) {
    for (int number = kFirstSaveFile; number <= kLastSaveFile; ++number) {
        if (table[number].empty) return false;
    }
    return true;
}

CardResult loadMemCardGame(const MemCardGame& entry, SaveRecord& destination) {
    const MountedCard card(entry.channel);
    CardFile file;
    CARDStat stat;
    if (!card.ready() || failed(CARDOpen(entry.channel, entry.name, file))) return CardResult::ReadFailed;
    if (failed(CARDGetStatus(entry.channel, file.fileNo, stat))) return CardResult::ReadFailed;
    if (stat.length != kSaveFileSize) return CardResult::IoError;

    Bytes contents(kSaveFileSize);
    if (failed(CARDRead(file, contents, 0))) return CardResult::ReadFailed;
    const std::optional<SaveRecord> record = decodeSaveFile(contents);
    if (!record) return CardResult::IoError;
    destination = *record;
    return CardResult::Ok;
}

CardResult saveMemCardGame(MemCardGame& entry, std::string_view name, const SaveRecord& data) {
    const MountedCard card(entry.channel);
    if (!card.ready()) return CardResult::MountFailed;
    if (!writeFile(entry.channel, name, data)) return CardResult::WriteFailed;
    markUsed(entry, name);
    return CardResult::Ok;
}

CardResult deleteMemCardGame(MemCardGame& entry) {
    const MountedCard card(entry.channel);
    if (!card.ready()) return CardResult::MountFailed;
    if (failed(CARDDelete(entry.channel, entry.name))) return CardResult::DeleteFailed;
    entry.empty = true;
    return CardResult::Ok;
}

CardResult formatMemCard(int slot) {
    // A card that merely cannot be reached may be full of good saves.
    const CARDResult mount = MountedCard(slot).result();
    if (failed(mount) && !needsFormatting(mount)) return CardResult::FormatFailed;
    return failed(CARDFormat(slot)) ? CardResult::FormatFailed : CardResult::Ok;
}
