// The factory hub's legs of the road through the game.
#pragma once

#include "support/road.h"

// From the hero free in level 12: the professor, both locks, the hive and the power switch, up to his key card. It
// leaves the hero free in the laboratory.
void playPowerQuest(Road& road);

// From the hero free in level 12: through the hatch, which he opens if need be, to the first frame of level 13.
void goToRefinery(Road& road);

// From the first frame of level 12 with both cards won: the doors open, and he flies to the first frame of level 14.
void goToTestHall(Road& road);

// The machine part that is that switch; null once it is spent for good.
Instance* factorySwitch(int number);

// Shoots it once it is at rest.
void throwFactorySwitch(Road& road, int number);
