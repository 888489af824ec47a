// Unseen balls along a dragon's body, which keep the hero out and stop his shots.
#pragma once

struct Instance;

void setupDragonBoneCollisionSpheres(Instance* dragon);
void dragonBoneCollisionBoxCode(Instance* self);
