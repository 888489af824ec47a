#pragma once

// One frame of the game, from the clock to the picture. The controller has just been read.
void _idle();
