// A cloth that dips under two acrobats' feet. Its sides are a tenth of its scale in x and z.
#pragma once

#include "script/types/setup_phase.h"

struct Instance;

bool scriptExe_setupAs_trampoline(SetupPhase phase, int index);
void instSetup_trampoline(int slot);
void trampolineCode(Instance* self);
void trampoline_drawcode(Instance* self);
