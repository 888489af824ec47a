// The ball of force that holds the castle's prisoner. Shots bounce off it; it goes when the four tests are passed.
#pragma once

struct Instance;

void initPrison(Instance* self);
void prisonCode(Instance* self);
