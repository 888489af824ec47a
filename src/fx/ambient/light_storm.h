// Rays of light that shoot inward toward an object and fade slowly.
#pragma once

struct Instance;

// Up to `bolts` rays of `nodes` points each, from the outer radius to the inner one in the owner's space. It goes with
// its owner. Returns its slot, or kNoSlot.
int createLightStorm(Instance* owner, int bolts, int nodes, float innerRadius, float outerRadius);

void lightStormCode(Instance* self);
