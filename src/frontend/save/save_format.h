// The bytes of a save file. All numbers are big-endian.
//
//   offset   size
//        0     32   the game's title
//       32     32   the file's name
//       64   3584   the banner for the console's card manager: 96 x 32 colour indices, then 256 16-bit colours
//     3648   1536   the icon, 32 x 32, likewise
//     5184      4   CRC-32 of the record
//     5188  11568   the record: SaveRecord's fields as 32-bit words; `controlConfig` is one byte and three of padding
//    16756   7820   zeros, up to three blocks
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "frontend/save/save_record.h"
#include "platform/bytes.h"

inline constexpr int kSaveCommentOffset = 0;
inline constexpr int kSavePicturesOffset = 64;
inline constexpr int kSaveChecksumOffset = 5184;
inline constexpr int kSaveHeaderSize = 5188;
inline constexpr int kSaveRecordSize = 11568;
inline constexpr int kSaveFileSize = 0x6000;

// The non-reflected CRC-32: polynomial 0x04C11DB7, starting from all ones and inverted at the end.
std::uint32_t saveChecksum(ByteView data);

// The whole file. A picture that the disc lacks is left blank.
Bytes encodeSaveFile(std::string_view name, const SaveRecord& record);

// Nothing when the length or the checksum is wrong, or the record holds what no game could have written.
std::optional<SaveRecord> decodeSaveFile(ByteView file);
