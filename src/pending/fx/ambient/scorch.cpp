/*
 * An empty code: the instance passed in is neither changed nor deleted.
 */
#include "fx/ambient/scorch.h"

#include "pending/pending.h"

PENDING void spotsCode(Instance*) {}
