/*
 * Ignores both arguments and does nothing, unless a strong definition replaces it.
 */
#include "enemies/gargoyle.h"

#include "pending/pending.h"

PENDING void gargoyleSetActive(Instance*, bool) {}
