/*
 * Sets up no scrolling: both floats are dropped and nothing is created.
 */
#include "worlds/carnival/texture_scroller.h"

#include "pending/pending.h"

PENDING void createInst_scrollUV(Instance*, float, float) {}
