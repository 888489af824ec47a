// The lightning that gathers on the giant's claws, and strikes at the end.
#pragma once

#include "platform/engine/fwd.h"

struct Instance;

// From the first spark to the end of the strike.
inline constexpr int kLightningFrames = 300;

// One frame of one claw, timed by the boss's state timer. Its sparks start `length` from the bone; only an attacking
// claw strikes. True when it has reached the hero.
bool lightningChargeAndAttack(Instance* boss, RwFrame* claw, bool attack, float length);
