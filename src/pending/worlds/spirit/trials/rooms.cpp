/*
 * Sets up none of the four puzzles; each call returns at once.
 */
#include "worlds/spirit/trials/rooms.h"

#include "pending/pending.h"

PENDING void setupSpectrePuzzle() {}
PENDING void setupFanPuzzle() {}
PENDING void setupArchPuzzle() {}
PENDING void setupTrenchPuzzle() {}
