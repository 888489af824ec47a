// The whole game, on a console that has been switched on.
#pragma once

#include <span>

// Plays the start-up movies, starts the engine and runs one frame after another. It ends through the console (power
// off, reset or fatal stop), and returns only when there is no memory to start with.
int runGame(std::span<const char* const> arguments = {});
