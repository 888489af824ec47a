// The heart of the wizards' tower, which can be taken once its guardians are beaten.
#pragma once

struct Instance;

void initHeartInst(Instance* self);
void heartCode(Instance* self);
