/*
 * Creates no rock, and reads neither the instance nor the frame.
 */
#include "worlds/medieval/jester_blast.h"

#include "pending/pending.h"

PENDING void initJesterBlastRock(Instance*, RwFrame*) {}
