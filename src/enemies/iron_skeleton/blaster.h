// The iron skeleton's shots. They go for the hero, or for a blast of his that is nearer.
#pragma once

struct Instance;

enum class BlasterHand { Left = 1, Right = 2 };

void fireBlaster(Instance* skeleton, BlasterHand hand);
void orbBulletCodeClone(Instance* self);
