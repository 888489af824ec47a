// The screen before the title that tells the player when there is no memory card to save on.
#pragma once

// Runs frames of its own until a usable card is found, or the player chooses to go on without one.
void runBootCardCheck();
