// What the card screens say about each save file.
#pragma once

#include <array>

#include "frontend/save/memory_card.h"

// By file number, as last read.
inline std::array<int, std::tuple_size_v<MemCardGames>> levelArray{};
inline std::array<int, std::tuple_size_v<MemCardGames>> percentage{};
inline std::array<bool, std::tuple_size_v<MemCardGames>> saveUnreadable{};

// Reads every listed file for those three tables. The game in progress is not touched.
void getSaveInfo(const MemCardGames& table);

// Draws a file's name, level and progress in the data box.
void print_DorrelData(const MemCardGames& table, int number);
