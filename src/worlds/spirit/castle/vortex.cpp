/*
 * Adds spinRate to one angle each frame, then updates the model; at the sky's 0.2 degrees a turn
 * takes 1800 frames.
 */
#include "worlds/spirit/castle/vortex.h"

#include "script/generic/placement.h"

void initVortexSky(Instance* self) {
    record<SpinningVortex>(self).spinRate = 0.2f;
    self->code = vortexCode;
}

void vortexCode(Instance* self) {
    self->angY += record<SpinningVortex>(self).spinRate;
    posRotObjectScale(self);
}

void fadeVortexCode(Instance* self) {
    self->angZ += record<SpinningVortex>(self).spinRate;
    posRotObjectScale(self);
}
