// This game's files on the memory cards. Every call is synchronous and leaves the card unmounted.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frontend/save/save_record.h"

enum class CardResult {
    Ok = 0,
    FormatFailed = 1,
    ReadFailed = 5,
    WriteFailed = 6,
    DeleteFailed = 7,
    Incompatible = 8,  // the start-up check's name for a card with odd sectors
    NotStandard = 9,   // the wrong kind of device, or sectors of another size
    Damaged = 10,      // or formatted for another market
    NoRoom = 11,       // for a new file
    NoCard = 12,
    MountFailed = 13,
    IoError = 15,  // or a file whose length, checksum or contents are wrong
};

inline constexpr int kCardSlotA = 0;
inline constexpr int kCardSlotB = 1;

// The screens offer these file numbers.
inline constexpr int kFirstSaveFile = 1;
inline constexpr int kLastSaveFile = 8;

struct MemCardGame {
    bool empty = true;
    int channel = kCardSlotA;
    int value = 0;  // as given to the lister
    int index = 0;
    int length = 0;  // of the payload
    std::string name;
};

// By file number.
using MemCardGames = std::array<MemCardGame, 12>;

// Ok, NotStandard, Damaged, NoRoom or NoCard.
CardResult checkMemCard(int slot);

// Ok, NotStandard, Damaged, MountFailed or IoError.
CardResult listMemCardGames(int slot, int value, MemCardGames& table);

// Whether every offered number is in use.
bool areAllSaveFilesUsed(const MemCardGames& table);

// Ok, ReadFailed or IoError. A failure leaves `destination` as it was.
CardResult loadMemCardGame(const MemCardGame& entry, SaveRecord& destination);

// Ok, WriteFailed or MountFailed. A failure leaves an older file of that name as it was.
CardResult saveMemCardGame(MemCardGame& entry, std::string_view name, const SaveRecord& data);

// Ok, DeleteFailed or MountFailed.
CardResult deleteMemCardGame(MemCardGame& entry);

// Ok or FormatFailed.
CardResult formatMemCard(int slot);

// Files are checked when they are read and created when they are written, so these two have nothing to do.
inline CardResult checkCorruptGame(int /*slot*/, int /*value*/) { return CardResult::Ok; }
inline CardResult createMemCardGames(int /*slot*/, int /*value*/) { return CardResult::Ok; }

// The name of a file in the card's directory. It is the same in every language.
std::string saveFileName(int number);
