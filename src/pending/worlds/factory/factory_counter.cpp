/*
 * Displays nothing; the two floats are ignored.
 */
#include "worlds/factory/factory_counter.h"

#include "pending/pending.h"

PENDING void level12_counterDisplay(float, float) {}
