// The robot boss's leg of the road through the game.
#pragma once

#include "support/road.h"

// From the hero's arrival in level 14: the rise and the doctor's speech, until the fight begins.
void meetRobotBoss(Road& road);

// From the hero's arrival in level 14: that, and the whole fight, to the first frame of the house.
void playRobotBoss(Road& road);
