// The house's legs of the road through the game.
#pragma once

#include "support/road.h"

// From the first frame of a new game: the introduction and Nimsy's two talks, until the first door stands open.
void playOpening(Road& road);

// From the first frame after coming home with a world finished, until the next door stands open.
void playHomecoming(Road& road);

// Flies through the open door of a stage, 1 to 4, and arrives in `destination`.
void leaveHouse(Road& road, int stage, int destination);

// From the first frame after the final battle: the last scene and the credits, as far as the title.
void playEnding(Road& road);
