// Carrying out the requests of frame/level_request.h.
#pragma once

// One frame of a delayed request: counts, unless a menu is up, and fades the picture out toward the end.
void countDownLevelRequest();

// Leaves the current level for `newlevel`, behind the loading screen. When that cannot be loaded, goes to the title.
void switchLevel();

// The level in `level`, with its texture dictionary.
bool loadCurrentLevel();

// The level with its music, sounds and textures. The `sprites` table is left pointing at what has gone.
void unloadCurrentLevel();
