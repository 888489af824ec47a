// The refinery's leg of the road through the game.
#pragma once

#include "support/road.h"

// From the hero's arrival in level 13: the five keys and Charlie's thanks. It leaves him free, before Charlie.
void playRefinery(Road& road);

// From anywhere in level 13, through its portal, to level 12.
void leaveRefinery(Road& road);
