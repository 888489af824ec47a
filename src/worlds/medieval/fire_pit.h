// An open fire that burns the hero. Every flame gives off a puff of smoke, and every spent puff lights a new flame.
#pragma once

struct Instance;

void instSetup_firePit(int slot, int count, float radius);
void firePitCode(Instance* self);
