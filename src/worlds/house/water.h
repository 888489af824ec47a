// A water surface: the model's own vertices ripple where the hero or his blasts touch them, and then come to rest.
#pragma once

struct Instance;

void instSetup_waterEffect(int slot);
void waterEffectCode(Instance* self);
