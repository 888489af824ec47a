/*
 * Empty codes and setup: gems are neither managed nor shown from here.
 */
#include "fx/pickups/gems.h"

#include "pending/pending.h"

PENDING void gemManagerCode(Instance*) {}
PENDING void originalInstSetup_gem(int, int) {}
PENDING void hudGemCode(Instance*) {}
