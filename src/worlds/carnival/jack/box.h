// The jack's own box: its lid and crank, his way in and out, and what it throws up while he hides.
#pragma once

struct Instance;
struct Jack;

void findLidAndCrank(Jack& jack);

// Hides him and his spring, and makes him proof against shots.
void hideJack(Instance* self, Jack& jack);

// One frame of each clip.
void popOut(Instance* self, Jack& jack);
void popIn(Instance* self, Jack& jack);

// One frame of whatever the box is doing: launching planes, showering pickups, winding up for the next.
void runBox(Instance* self, Jack& jack);
