// The circus-cannon quest.
#pragma once

// Arms the level's mini-games, once the mascot has given the quest.
void lvl06_enablePuzzles();
