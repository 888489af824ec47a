// How a card's files lie in its folder.
//
// The host name says whose file it is and what it is called ("GXQEQ7-DORREL_SAVE_1.card"), so that a damaged file
// is still listed, and can be deleted, without harm to its neighbours. The header holds the rest of the status.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/console/card.h"

struct CardFile {
    std::string owner;  // game code, then maker code
    std::string name;
    std::uint32_t length = 0;
};

// The game's own file of that name.
CardFile ownCardFile(std::string_view name, std::uint32_t length = 0);

std::string hostName(const CardFile& file);

// In order of host name. False when the folder cannot be read.
bool listCardFiles(const std::filesystem::path& folder, std::vector<CardFile>& files);
bool removeCardFiles(const std::filesystem::path& folder);

// The fields that follow from the name and size alone.
CARDStat basicStatus(const CardFile& file);

bool readCardStatus(const std::filesystem::path& folder, const CardFile& file, CARDStat& stat);
bool writeCardFile(const std::filesystem::path& folder, const CardFile& file, const CARDStat& stat, ByteView contents);
