// The spinning vortex and sky models.
#pragma once

struct Instance;

// Set by the creator.
struct SpinningVortex {
    float spinRate = 0.0f;  // degrees a frame
};

// One turns about the vertical; the other rolls, for a vortex that lies on its side.
void vortexCode(Instance* self);
void fadeVortexCode(Instance* self);

// The setup of the type "vortexsky".
void initVortexSky(Instance* self);
