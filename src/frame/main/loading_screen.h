// The loading picture, and its bar, which is drawn from inside the archive's reads.
#pragma once

#include <array>

#include "frame/level_request.h"

// The bytes that each level of the sample disc reads; entry 0 serves every other level. A wrong figure only fills the
// bar early or late.
inline constexpr std::array<int, kLevelTableSize> levelSizes{
    1,        14100000, 13100000, 13600000, 12500000, 12100000, 13600000, 14900000, 12600000,
    12100000, 10500000, 10500000, 12800000, 12000000, 12100000, 13500000, 14300000,
};

// Reads the loading pictures and the font into their `sprites` slots, and makes their dictionary the current one.
void loadLoadingScreen();
void releaseLoadingScreen();

// Between these two, reading from the archive fills the bar toward what `level` is expected to read.
void startLoadingBar();
void stopLoadingBar();
