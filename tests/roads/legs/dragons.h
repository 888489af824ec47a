// The dragons' leg of the road through the game.
#pragma once

#include "support/road.h"

// From the way into level 5, with the hero free: all four dragons, as far as the first frame back in the house.
void playDragons(Road& road);
