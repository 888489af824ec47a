/*
 * Creates no debris: the position, numbers and floats are all ignored.
 */
#include "worlds/spirit/castle/orbit_debris.h"

#include "pending/pending.h"

PENDING void initOrbitDebris(int, const RwV3d&, int, float, float, float) {}
