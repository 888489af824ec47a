// What the jack does while he is out: twin lasers, a spin with a gun, the hammer and the energy ball.
#pragma once

struct Instance;
struct Jack;

// Lets an idle jack start one, and runs the one that is under way.
void runAttacks(Instance* self, Jack& jack);

void silenceAttacks(Jack& jack);

// A hit by his body or his hammer, with a cloud of puffs of the given size.
void strikeHero(Instance* self, float cloudSize);
