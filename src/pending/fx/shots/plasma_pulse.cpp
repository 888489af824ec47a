/*
 * Fires nothing and answers false, so callers must handle a refused shot.
 */
#include "fx/shots/plasma_pulse.h"

#include "pending/pending.h"

PENDING bool createPlasmaPulse(Instance*, RwFrame*, Instance*, const RwV3d*, RwRGBA, int, InstanceCode, float, float,
                               float) {
    return false;
}
