/*
 * Running this code has no effect on the block it is given.
 */
#include "worlds/carnival/activity_block.h"

#include "pending/pending.h"

PENDING void lvl06_actBlock_code_pickMeUp(Instance*) {}
