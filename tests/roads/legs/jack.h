// The jack-in-the-box's leg of the road through the game.
#pragma once

#include "support/road.h"

// From the start of level 8 until the house is asked for.
void playJack(Road& road);

// Its first part: takes the strongman's quest and flies in, until the door has shut.
void passJacksDoor(Road& road);
