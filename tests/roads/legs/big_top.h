// The big top's leg of the road through the game.
#pragma once

#include "support/road.h"

// From anywhere in level 11, with no race won, until the hero is free there with all three won. Every race is flown
// from start to finish with the stick and the throttle alone.
void playBigTop(Road& road);

// Steers for the marked hoop until `done`, or the end of the race.
bool flyTheHoops(Road& road, const Road::Condition& done);
