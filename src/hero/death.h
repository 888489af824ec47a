// The hero's death, and what follows it: a restart, a respawn or the end of the game.
#pragma once

struct Instance;

// Takes a life and starts the death sequence, unless it is running already.
void startHeroDeath();

// The code of the object that plays the sequence while the hero has no code of his own.
void dorrelDeathVortexCode(Instance* deathObj);
