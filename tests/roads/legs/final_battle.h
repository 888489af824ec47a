// The final battle's leg of the road through the game.
#pragma once

#include "support/road.h"

// From the first frame of level 15, on normal difficulty, to the first frame of the house.
void playFinalBattle(Road& road);
