/*
 * An empty per-instance code, so running it changes nothing on the instance.
 */
#include "fx/ambient/electric_chain.h"

#include "pending/pending.h"

PENDING void electricChainCode(Instance*) {}
