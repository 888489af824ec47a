// A rope that sags under two acrobats and twangs when one leaves it. It runs along x for a tenth of its x scale.
#pragma once

#include "script/types/setup_phase.h"

struct Instance;

bool scriptExe_setupAs_tightrope(SetupPhase phase, int index);
void tightropeCode(Instance* self);
void tightrope_drawcode(Instance* self);
