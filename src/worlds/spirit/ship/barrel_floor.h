// The two rotten floors below deck. A shot at the barrel that stands on one breaks it; the second wakes the captain.
#pragma once

struct Instance;

void instSetup_Floor1(Instance* self);
void floor1Code(Instance* self);
