// A dragon's attack: the warning, and what comes after it.
#pragma once

struct Instance;

// Starts the warning, its clip and `stateTimer`. Three times in four it is a feint: a roar with no breath behind it.
void prepareBreath(Instance* self);

void releaseBreath(Instance* self);
