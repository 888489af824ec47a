// The fire or frost that gathers at a dragon's mouth, and bursts out with its breath.
#pragma once

struct Instance;

// It goes with its dragon. Null when none can be made.
Instance* createCharge(Instance* dragon, int sprite, float size);

// Null is ignored.
void releaseCharge(Instance* charge);

void fireIceBuildCode(Instance* self);
