// Walls that the hero breaks through.
#pragma once

#include <array>

// The carnival's tent wall and the jester's boulder keep their pieces in the same record.
struct BreakableWall {
    bool wallArmed = false;  // while it stands
    int copies = 0;          // thrown of each piece
    int pieceCount = 0;
    std::array<int, 7> pieces{};  // catalogue indices
    int breakSound = 0;
};
