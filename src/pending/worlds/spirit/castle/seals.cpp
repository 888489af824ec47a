/*
 * Displays no seal count; both floats are ignored.
 */
#include "worlds/spirit/castle/seals.h"

#include "pending/pending.h"

PENDING void level10_sealCounterDisplay(float, float) {}
