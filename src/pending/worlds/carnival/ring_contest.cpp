/*
 * Creates no rings, whatever number is passed in.
 */
#include "worlds/carnival/ring_contest.h"

#include "pending/pending.h"

PENDING void createRings(int) {}
