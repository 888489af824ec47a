// The loading picture, and its bar, which is drawn from inside the archive's reads.
#pragma once

// Reads the loading pictures and the font into their `sprites` slots, and makes their dictionary the current one.
void loadLoadingScreen();
void releaseLoadingScreen();

// Between these two, reading from the archive fills the bar toward what `level` is expected to read.
void startLoadingBar();
void stopLoadingBar();
