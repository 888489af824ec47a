// The ribbon that a swung weapon leaves in the air.
#pragma once

struct Instance;

void trailCode(Instance* self);
