// The start-up movies: the legal notice and three logos, played before the engine exists.
#pragma once

// Plays those that are on the disc, in order, and leaves the screen black. It makes a heap of the whole arena, so
// save the arena's bounds before and restore them after.
void playMPEG();
