/*
 * Counts each live marker down, deleting one given 2 on the third call.
 */
#include "world/target_markers.h"

#include "script/particles.h"

void targetCode(Instance* pool) {
    for (Particle& marker : liveParticles(pool)) {
        if (--effectWork<TargetMarker>(marker).framesLeft < 0) delete_particle(pool, marker);
    }
}
