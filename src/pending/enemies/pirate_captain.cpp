/*
 * Leaves the given number unused; a strong definition wins at link time.
 */
#include "enemies/pirate_captain.h"

#include "pending/pending.h"

PENDING void instSetup_pirateCaptain(int) {}
