/*
 * Keeps no state: the setup calls do nothing, and the power-down query answers false.
 */
#include "worlds/factory/factory_state.h"

#include "pending/pending.h"

PENDING void level12_enablePuzzles() {}
PENDING void g_factory_init() {}
PENDING void level12_solveAllPuzzles() {}
PENDING bool level12_isPoweredDown() { return false; }
