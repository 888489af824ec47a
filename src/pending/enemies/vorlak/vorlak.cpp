/*
 * Leaves the instance exactly as it came, unless overridden at link time.
 */
#include "enemies/vorlak/vorlak.h"

#include "pending/pending.h"

PENDING void setupVorlak(Instance*) {}
