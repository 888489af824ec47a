// The canvas that bars the hero's way: the flap over the entrance to the jack's tent, and a wall that he can ram.
#pragma once

struct Instance;

// Gives the level's first hint while it is shut. Once the cannon and the races are won, a cutscene's cue rolls it up
// along its z axis, together with the curtain beside it.
void tentFlapCode(Instance* self);

void loadTentWallPieces();
void lvl06_brkwall_initInst(Instance* wall);
