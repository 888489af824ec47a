// The state of the factory's switches and power.
#pragma once

// Arms the level's puzzles, once the scientist has given the quest.
void level12_enablePuzzles();
