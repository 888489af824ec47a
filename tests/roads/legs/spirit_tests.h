#pragma once

class Road;

// From the hero free at the start of level 9, through the four tests and the villain's door, to the first frame of
// level 15.
void playSpiritTests(Road& road);

// One test each, from the great hall until its generator has been destroyed. The three that have a clock are flown with
// the pad alone: the hero is neither moved nor topped up.
void playTrenchTest(Road& road);
void playArchTest(Road& road);
void playFanTest(Road& road);
void playSpectreTest(Road& road);
