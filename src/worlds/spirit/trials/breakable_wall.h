// Walls that the hero breaks through with a comet ram.
#pragma once

#include <array>

struct Instance;

// The carnival's tent wall and the jester's boulder keep their pieces in the same record.
struct BreakableWall {
    bool wallArmed = false;  // while it stands
    int copies = 0;          // thrown of each piece
    int pieceCount = 0;
    std::array<int, 7> pieces{};  // catalogue indices
    int breakSound = 0;
};

// The trench's wall and the two walls of the forest maze: their load steps and their setups.
void loadWallPieces();
void loadMazeWallPieces();
void loadMazeWallPieces2();
void initWallBreakCode(Instance* wall);
void initMazeBreakCode(Instance* wall);
void initMazeBreakCode2(Instance* wall);

// In the trench, a broken wall stands again after a failed test.
void wallBreakCode(Instance* self);

// Whether the hero, with a little room to spare, touches the object's model.
bool collideAtomDor(Instance* obj);
