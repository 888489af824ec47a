// A dragon's lightning breath.
#pragma once

#include "script/instance.h"

// Crackles `length` along the mouth bone's at vector and hurts the hero near its line. It lasts `frames` frames, or
// until the owner clears kFlagTrigger or goes.
void createBoltBreath(Instance* owner, RwFrame* mouthFrame, int nodes, int frames, float length);

void boltBreathCode(Instance* bolt);
