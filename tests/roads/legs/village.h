// The legs of the road through the village (level 1), the woods (2) and the snowy town (4).
#pragma once

#include "support/road.h"

// From the hero free in the village: Sir Oswin's armour, then the archers. Ends with him free there.
void playVillage(Road& road);

// From the hero free in the woods: the jester's gold, then the sword. Ends with him free there.
void playWoods(Road& road);

// From the hero free in the town: the king's keys and the drawbridge. Ends with him free there.
void playTown(Road& road);

// From the first frame in the village with all four keys won: the door opens, and he arrives among the dragons.
void playDragonDoor(Road& road);

// Flies through the level's world portal to `destination`, and arrives there.
void takePortalTo(Road& road, int destination);
