/*
 * Leaves the instance whole and unchanged, unless a strong definition is linked.
 */
#include "fx/bursts/shatter.h"

#include "pending/pending.h"

PENDING void explodeAtomicsMomentum(Instance*, int, int, int, float, float, float, float, float) {}
