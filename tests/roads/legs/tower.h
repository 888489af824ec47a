// The wizards' tower's legs of the road through the game.
#pragma once

#include "support/road.h"

// From anywhere in level 3, with the hero free: the frog, the orbs, the gem, the glass, the guardians and the heart,
// until the princess has thanked him.
void playTower(Road& road);

// From anywhere in level 3 through its portal, as far as the first frame of level 1.
void leaveTower(Road& road);
