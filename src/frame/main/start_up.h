// From a bare console to the title screen, and back down.
#pragma once

// Starts the engine and every service, loads the title level and sees the player through the memory-card check.
bool _TEMPinitialise3D();

void tearDownGame();
