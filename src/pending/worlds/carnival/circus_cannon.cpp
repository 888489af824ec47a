/*
 * Enables nothing; a strong definition takes over when one is linked.
 */
#include "worlds/carnival/circus_cannon.h"

#include "pending/pending.h"

PENDING void lvl06_enablePuzzles() {}
