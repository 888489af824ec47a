// The state of the factory's switches and power.
#pragma once

// Arms the level's puzzles, once the scientist has given the quest.
void level12_enablePuzzles();

// Fills the state from the quest record, before the level is placed.
void g_factory_init();

// For a return to the level after its power has been restored.
void level12_solveAllPuzzles();

// False on every level but the dynamo's.
bool level12_isPoweredDown();
