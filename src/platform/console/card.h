// The memory cards: slot 0 is the folder a/ and slot 1 the folder b/, with one host file to each card file.
//
// A file is written as a draft, which takes the place of its namesake in a single step:
//
//     CARDCreate, CARDGetStatus, CARDWrite, CARDSetStatus, CARDCommit, CARDClose
//
// So never delete a file in order to overwrite it. Whatever fails or is cut short, the old file or the new one is left.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

constexpr int kCARDSlots = 2;
constexpr int kCARDMaxFiles = 127;
constexpr int kCARDMaxNameLength = 32;
constexpr int kCARDSectorSize = 8192;
constexpr int kCARDWorkAreaSize = 40960;

// Stamped on the files that this program creates.
constexpr std::string_view kCARDGameCode = "GXQE";
constexpr std::string_view kCARDMakerCode = "Q7";

enum class CARDResult {
    Ready = 0,
    Busy = -1,
    WrongDevice = -2,
    NoCard = -3,  // also: not mounted
    NoFile = -4,
    IoError = -5,  // every failure of the host; formatting would not help
    Broken = -6,
    NoEntry = -8,  // the directory is full
    NoSpace = -9,
    NoPermission = -10,  // only a draft can be changed
    Limit = -11,         // outside the file, or not whole sectors
    BadName = -12,
    Encoding = -13,
};

enum class CARDPictureFormat : std::uint8_t { None = 0, C8 = 1, Rgb5a3 = 2 };
enum class CARDIconSpeed : std::uint8_t { End = 0, Fast = 1, Middle = 2, Slow = 3 };
enum class CARDIconAnimation : std::uint8_t { Loop = 0, Bounce = 1 };

constexpr int kCARDMaxIcons = 8;
constexpr std::uint32_t kCARDNoAddress = 0xFFFFFFFF;

struct CARDStat {
    // Fixed when the file is created.
    std::string fileName;
    std::string gameCode;
    std::string makerCode;
    std::uint32_t length = 0;

    // Where a card manager finds the file's pictures and comment.
    CARDPictureFormat bannerFormat = CARDPictureFormat::None;
    CARDIconAnimation iconAnimation = CARDIconAnimation::Loop;
    std::array<CARDPictureFormat, kCARDMaxIcons> iconFormat{};
    std::array<CARDIconSpeed, kCARDMaxIcons> iconSpeed{};
    std::uint32_t iconAddress = kCARDNoAddress;
    std::uint32_t commentAddress = kCARDNoAddress;
};

struct CARDFileInfo {
    int slot = -1;
    int fileNo = -1;
};

void CARDInit();

// These two need no mount.
CARDResult CARDProbeEx(int slot, int& sectorSize);
CARDResult CARDFormat(int slot);  // removes the card's files, and nothing else in its folder

CARDResult CARDMount(int slot, std::span<std::uint8_t> workArea);
CARDResult CARDCheck(int slot);    // repairs a card whose mount said Broken
CARDResult CARDUnmount(int slot);  // drops an uncommitted draft
CARDResult CARDFreeBlocks(int slot, int& freeBytes, int& freeFiles);

// `fileNo` runs from 0 to kCARDMaxFiles - 1; NoFile for an unused entry.
CARDResult CARDGetStatus(int slot, int fileNo, CARDStat& stat);
CARDResult CARDSetStatus(int slot, int fileNo, const CARDStat& stat);

CARDResult CARDOpen(int slot, std::string_view name, CARDFileInfo& file);
CARDResult CARDRead(const CARDFileInfo& file, std::span<std::uint8_t> buffer, std::uint32_t offset);
CARDResult CARDClose(CARDFileInfo& file);  // drops an uncommitted draft
CARDResult CARDDelete(int slot, std::string_view name);

// Opens a draft of `size` zero bytes. The room that its namesake takes counts as free.
CARDResult CARDCreate(int slot, std::string_view name, std::uint32_t size, CARDFileInfo& file);
CARDResult CARDWrite(const CARDFileInfo& file, std::span<const std::uint8_t> data, std::uint32_t offset);
CARDResult CARDCommit(const CARDFileInfo& file);
