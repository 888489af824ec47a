// The thief's wooden house in the woods. Its door swings as he comes and goes, and six fire shots bring it down.
//
// The controller finds its parts by catalogue name: tdoor, lvl2wall (unseen, in the doorway), wall1 to wall4, roof,
// floor, thief and thiefzone. Until it has them all it does nothing.
#pragma once

struct Instance;

void initThiefHouse(Instance* self);
void thiefHouseCode(Instance* self);

// The marker whose place and x scale (in tenths) say where the thief wanders; and the floor.
void initThiefZone(Instance* self);
void initFloor(Instance* self);

// The spirit blast that has reached the piece, or null. A fire shot sets it smoking and is counted.
Instance* hitPieceWithSpiritBlast(Instance* piece, int& fireHits);
