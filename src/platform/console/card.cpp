/*
 * Emulates memory cards with one host folder per slot. Mounting reads the folder's files into a
 * directory, which later calls use to find files and count room. A new file lives in memory as a
 * draft: CARDCreate() starts it, CARDWrite() and CARDSetStatus() fill it, and CARDCommit() writes
 * it to the folder. Calls that take a slot first pass through begin(), where a fault set up by
 * consoleFailCardCall() can make them fail.
 */
#include "platform/console/card.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/console/host/card_files.h"
#include "platform/console/host/files.h"
#include "platform/console/host/machine.h"
#include "platform/report.h"

namespace fs = std::filesystem;

namespace {

using enum CARDResult;

// A result that a call is made to give. With `times` at 0 the fault is spent and the call goes
// ahead.
struct Fault {
    CARDResult result = Ready;
    int times = 0;
};

// A file created but not yet committed. It may share its entry number with the committed file it
// is to replace, which stays in the folder and the directory until the commit.
struct Draft {
    int fileNo = 0;
    CardFile file;
    CARDStat stat;
    Bytes contents;
};

// The model and the faults outlast CARDInit() and a remount; the directory and the draft belong to
// one mount. A card holds one draft at a time.
struct Card {
    CardModel model;
    std::map<CardCall, Fault> faults;
    bool mounted = false;
    std::array<std::optional<CardFile>, kCARDMaxFiles> directory;  // as read at the mount
    std::optional<Draft> draft;
};

std::array<Card, kCARDSlots> cards;

fs::path folderOf(int slot) { return machine.cardFolder / (slot == 0 ? "a" : "b"); }

// How every call begins: is there such a card, and is this call to fail?
CARDResult begin(int slot, CardCall call) {
    if (slot < 0 || slot >= kCARDSlots || !cards[slot].model.inserted || machine.cardFolder.empty()) return NoCard;
    // Looking up a call without a fault adds an entry with `times` 0, which counts as none.
    Fault& fault = cards[slot].faults[call];
    if (fault.times == 0) return Ready;
    // A count of 2 fails two calls and lets the third through; kEveryTime is not counted down.
    if (fault.times != kEveryTime) --fault.times;
    return fault.result;
}

// For calls that work without a mount. A folder that does not exist means no card, while a plain
// file in its place, or a status that cannot be read, is an IoError.
CARDResult beginOnFolder(int slot, CardCall call) {
    if (const CARDResult result = begin(slot, call); result != Ready) return result;
    std::error_code error;
    const fs::file_type type = fs::status(folderOf(slot), error).type();
    return type == fs::file_type::directory ? Ready : type == fs::file_type::not_found ? NoCard : IoError;
}

CARDResult beginMounted(int slot, CardCall call) {
    // The fault comes first, so a call on an unmounted card still uses up one of its times.
    const CARDResult result = begin(slot, call);
    return result == Ready && !cards[slot].mounted ? NoCard : result;
}

// Drops the faults with this result from all calls of the card, not just from the call that cures
// them.
void cure(Card& card, CARDResult result) {
    std::erase_if(card.faults, [&](const auto& fault) { return fault.second.result == result; });
}

std::optional<int> findOwnFile(const Card& card, std::string_view name) {
    // The name goes through ownCardFile() so that it is compared in the form the directory holds,
    // owner included. Another owner's file of the same name does not match.
    const CardFile wanted = ownCardFile(name);
    for (int fileNo = 0; fileNo < kCARDMaxFiles; ++fileNo) {
        const auto& file = card.directory[fileNo];
        if (file && file->owner == wanted.owner && file->name == wanted.name) return fileNo;
    }
    return {};
}

// Gives null for a number out of range as well as for an empty entry, so callers need no range
// test of their own.
const CardFile* fileAt(const Card& card, int fileNo) {
    return fileNo >= 0 && fileNo < kCARDMaxFiles && card.directory[fileNo] ? &*card.directory[fileNo] : nullptr;
}

Draft* draftAt(Card& card, int fileNo) { return card.draft && card.draft->fileNo == fileNo ? &*card.draft : nullptr; }

struct Room {
    std::int64_t bytes;
    int files;
};

// The room left by the directory's files, leaving out the one in entry `replacing`. A draft is not
// counted.
Room roomOn(const Card& card, std::optional<int> replacing = {}) {
    Room room{card.model.capacity, std::min(card.model.maxFiles, kCARDMaxFiles)};
    for (int fileNo = 0; fileNo < kCARDMaxFiles; ++fileNo) {
        const CardFile* file = fileAt(card, fileNo);
        if (!file || fileNo == replacing) continue;
        // Files take whole sectors: one byte more than two sectors counts as three.
        room.bytes -= (file->length + kCARDSectorSize - 1) / kCARDSectorSize * kCARDSectorSize;
        --room.files;
    }
    // The folder can hold more than the model allows, which would give negative room.
    return {std::max<std::int64_t>(room.bytes, 0), std::max(room.files, 0)};
}

// Gives the directory's size when no entry is free, so check for room before using the result as
// an index.
int firstFreeEntry(const Card& card) {
    const auto entry = std::ranges::find_if(card.directory, [](const auto& file) { return !file; });
    return static_cast<int>(entry - card.directory.begin());
}

}  // namespace

void makeFirstCard() {
    std::error_code error;
    // If either slot has a folder, nothing is made, so a lone card in the second slot stays the
    // only one.
    if (machine.cardFolder.empty() || fs::exists(folderOf(0), error) || fs::exists(folderOf(1), error)) return;
    fs::create_directories(folderOf(0), error);
    if (error) reportBadFile(folderOf(0).string(), "cannot make a memory card here: " + error.message());
}

void CARDInit() {
    for (Card& card : cards) {
        card.mounted = false;
        card.draft.reset();
    }
}

CARDResult CARDProbeEx(int slot, int& sectorSize) {
    const CARDResult result = beginOnFolder(slot, CardCall::Probe);
    // `sectorSize` is left alone on failure.
    if (result == Ready) sectorSize = cards[slot].model.sectorSize;
    return result;
}

CARDResult CARDFormat(int slot) {
    if (const CARDResult result = beginOnFolder(slot, CardCall::Format); result != Ready) return result;
    // The files go first: if they cannot be removed, the directory, the draft and the faults stay
    // as they were.
    if (!removeCardFiles(folderOf(slot))) return IoError;
    Card& card = cards[slot];
    card.directory = {};
    card.draft.reset();
    // Formatting mends a broken card and a wrong encoding, so calls set to fail with either work
    // again.
    cure(card, Broken);
    cure(card, Encoding);
    return Ready;
}

CARDResult CARDMount(int slot, std::span<std::uint8_t> /*workArea*/) {
    if (const CARDResult result = beginOnFolder(slot, CardCall::Mount); result != Ready) return result;
    Card& card = cards[slot];
    std::vector<CardFile> files;
    // Remounting discards an uncommitted draft.
    card.draft.reset();
    card.directory = {};
    card.mounted = listCardFiles(folderOf(slot), files);
    // Files beyond the directory's size are left out. Changes made to the folder by other means
    // are not seen until the next mount.
    std::copy_n(files.begin(), std::min(files.size(), card.directory.size()), card.directory.begin());
    return card.mounted ? Ready : IoError;
}

// A folder has no allocation table to mend.
CARDResult CARDCheck(int slot) {
    const CARDResult result = beginOnFolder(slot, CardCall::Check);
    if (result == Ready) cure(cards[slot], Broken);
    return result;
}

CARDResult CARDUnmount(int slot) {
    if (const CARDResult result = beginMounted(slot, CardCall::Unmount); result != Ready) return result;
    cards[slot].mounted = false;
    // Data not committed by now is lost.
    cards[slot].draft.reset();
    return Ready;
}

CARDResult CARDFreeBlocks(int slot, int& freeBytes, int& freeFiles) {
    if (const CARDResult result = beginMounted(slot, CardCall::FreeBlocks); result != Ready) return result;
    const Room room = roomOn(cards[slot]);
    freeBytes = static_cast<int>(room.bytes);
    freeFiles = room.files;
    return Ready;
}

CARDResult CARDGetStatus(int slot, int fileNo, CARDStat& stat) {
    if (const CARDResult result = beginMounted(slot, CardCall::GetStatus); result != Ready) return result;
    // The draft is asked first, because a draft that replaces a file has the same number and would
    // otherwise report the old file's status.
    if (const Draft* draft = draftAt(cards[slot], fileNo)) {
        stat = draft->stat;
        return Ready;
    }
    const CardFile* file = fileAt(cards[slot], fileNo);
    if (!file) return NoFile;
    return readCardStatus(folderOf(slot), *file, stat) ? Ready : IoError;
}

CARDResult CARDSetStatus(int slot, int fileNo, const CARDStat& stat) {
    if (const CARDResult result = beginMounted(slot, CardCall::SetStatus); result != Ready) return result;
    Draft* draft = draftAt(cards[slot], fileNo);
    // The status can be changed between CARDCreate() and CARDCommit(); a committed file refuses
    // it.
    if (!draft) return NoPermission;
    draft->stat = stat;
    return Ready;
}

CARDResult CARDOpen(int slot, std::string_view name, CARDFileInfo& file) {
    if (const CARDResult result = beginMounted(slot, CardCall::Open); result != Ready) return result;
    // Searches the directory alone, so a new draft cannot be opened by name before its commit.
    const auto fileNo = findOwnFile(cards[slot], name);
    if (!fileNo) return NoFile;
    file = {slot, *fileNo};
    return Ready;
}

CARDResult CARDRead(const CARDFileInfo& info, std::span<std::uint8_t> buffer, std::uint32_t offset) {
    if (const CARDResult result = beginMounted(info.slot, CardCall::Read); result != Ready) return result;
    const CardFile* file = fileAt(cards[info.slot], info.fileNo);
    if (!file) return NoFile;
    if (offset + buffer.size() > file->length) return Limit;
    // Reads go to the folder, past the header that precedes the contents there. A draft's bytes
    // are not visible here until they are committed.
    return readFileRange(folderOf(info.slot) / hostName(*file), buffer, kCardFileHeaderSize + offset) ? Ready : IoError;
}

CARDResult CARDClose(CARDFileInfo& file) {
    if (const CARDResult result = beginMounted(file.slot, CardCall::Close); result != Ready) return result;
    // Closing without a commit abandons the draft, and a file it was to replace stays as it was.
    if (draftAt(cards[file.slot], file.fileNo)) cards[file.slot].draft.reset();
    // Cleared last, since the slot and number are needed above.
    file = {};
    return Ready;
}

CARDResult CARDDelete(int slot, std::string_view name) {
    if (const CARDResult result = beginMounted(slot, CardCall::Delete); result != Ready) return result;
    const auto fileNo = findOwnFile(cards[slot], name);
    if (!fileNo) return NoFile;
    std::error_code error;
    // A file already gone from the folder also gives IoError, and its entry then stays.
    if (!fs::remove(consoleCardFilePath(slot, name), error)) return IoError;
    cards[slot].directory[*fileNo].reset();
    return Ready;
}

CARDResult CARDCreate(int slot, std::string_view name, std::uint32_t size, CARDFileInfo& info) {
    if (const CARDResult result = beginMounted(slot, CardCall::Create); result != Ready) return result;
    if (name.empty() || name.size() > kCARDMaxNameLength) return BadName;
    // Sizes must be whole sectors, and at least one.
    if (size == 0 || size % kCARDSectorSize != 0) return Limit;

    Card& card = cards[slot];
    const auto namesake = findOwnFile(card, name);
    // The room of a file with the same name counts as free, as the commit replaces it: with 3
    // sectors left and a namesake of 2, a file of 5 fits.
    const Room room = roomOn(card, namesake);
    if (room.files == 0) return NoEntry;
    if (room.bytes < size) return NoSpace;

    const CardFile file = ownCardFile(name, size);
    // Without a namesake, the room test above guarantees a free entry. With one, its own entry is
    // reused, so a full directory does no harm.
    info = {slot, namesake.value_or(firstFreeEntry(card))};
    // Takes the place of any earlier draft on this card. The contents start as zeros, so parts not
    // written are well defined.
    card.draft = Draft{info.fileNo, file, basicStatus(file), Bytes(size)};
    return Ready;
}

CARDResult CARDWrite(const CARDFileInfo& file, std::span<const std::uint8_t> data, std::uint32_t offset) {
    if (const CARDResult result = beginMounted(file.slot, CardCall::Write); result != Ready) return result;
    Draft* draft = draftAt(cards[file.slot], file.fileNo);
    if (!draft) return NoPermission;
    // Writing cannot make the file grow beyond the size given to CARDCreate().
    if (offset + data.size() > draft->contents.size()) return Limit;
    std::ranges::copy(data, draft->contents.begin() + offset);
    return Ready;
}

CARDResult CARDCommit(const CARDFileInfo& file) {
    if (const CARDResult result = beginMounted(file.slot, CardCall::Commit); result != Ready) return result;
    Card& card = cards[file.slot];
    const Draft* draft = draftAt(card, file.fileNo);
    if (!draft) return NoPermission;
    // On failure the draft is kept, so the commit can be tried again.
    if (!writeCardFile(folderOf(file.slot), draft->file, draft->stat, draft->contents)) return IoError;
    // Only now can CARDOpen() find the file, or roomOn() count it.
    card.directory[file.fileNo] = draft->file;
    card.draft.reset();
    return Ready;
}

void consoleFailCardCall(int slot, CardCall call, CARDResult result, int times) {
    // Replaces an earlier fault of the same call. A bad slot throws from at().
    cards.at(slot).faults[call] = {result, times};
}

void consoleClearCardFaults() {
    for (Card& card : cards) card.faults.clear();
}

void consoleSetCardModel(int slot, const CardModel& model) {
    Card& card = cards.at(slot);
    card.model = model;
    // Taking the card out unmounts it; putting it back needs a new CARDMount().
    card.mounted = card.mounted && model.inserted;
}

std::string consoleCardFilePath(int slot, std::string_view name) {
    return folderOf(slot) / hostName(ownCardFile(name));
}
