// The controllers of the four test rooms.
#pragma once

// Each creates its room's controller, once the level's objects are placed.
void setupSpectrePuzzle();
void setupFanPuzzle();
void setupArchPuzzle();
void setupTrenchPuzzle();
