#include "fx/pickups/gems.h"

#include "pending/pending.h"

PENDING void gemManagerCode(Instance*) {}
