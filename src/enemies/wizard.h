// The wizard: he drifts along his path, and throws lightning and fire.
#pragma once

#include "script/instance.h"
#include "script/types/setup_phase.h"

// Beside his Walker.
struct Wizard {
    float attackRange = 0.0f;
    bool heartBound = false;  // he guards the tower's heart: a hit makes him teleport, and he does not come back
    int hitPoints = 10;       // under shrinkFadeRespawn, the frames until he is back
};

bool scriptExe_setupAs_wizard(SetupPhase phase, int index);
void dffSetup_wizard(int catalogueIndex);
void instSetup_wizard(int slot);

void wizardCode(Instance* self);
