/*
 * An empty code: the fan is neither turned nor tested for hits.
 */
#include "worlds/spirit/trials/razor_fan.h"

#include "pending/pending.h"

PENDING void razorFanCode(Instance*) {}
