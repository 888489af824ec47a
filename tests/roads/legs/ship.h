// The ghost ship's leg of the road through the game.
#pragma once

#include "support/road.h"

// From the deck of level 7 until level 10 is asked for.
void playShip(Road& road);
