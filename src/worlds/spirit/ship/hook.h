// The cargo hooks that swing across the hold once it is open.
#pragma once

struct Instance;

void instSetup_Hook(Instance* self);
void hookWaitCode(Instance* self);
void hookCode(Instance* self);
