// A stalactite that drops when the hero passes under it, and grows back.
#pragma once

#include "script/types/setup_phase.h"

struct Instance;

bool scriptExe_setupAs_stalactite(SetupPhase phase, int slot);
void stalacCode(Instance* self);
