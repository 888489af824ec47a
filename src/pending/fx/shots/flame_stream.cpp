/*
 * An empty code, so the instance neither acts nor ends through it.
 */
#include "fx/shots/flame_stream.h"

#include "pending/pending.h"

PENDING void flamerCode(Instance*) {}
