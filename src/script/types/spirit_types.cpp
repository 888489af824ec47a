// The types of the spirit world.
#include "script/types/type_table.h"
#include "worlds/spirit/trials/breakable_wall.h"

TypeTable spiritTypes() {
    return {
        {"breakwall", loadWallPieces, initWallBreakCode},
        {"mazewall", loadMazeWallPieces, initMazeBreakCode},
        {"mazewall2", loadMazeWallPieces2, initMazeBreakCode2},
    };
}
