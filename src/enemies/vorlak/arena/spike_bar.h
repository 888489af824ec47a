// A wheel of eight blades that turns in the pit's mouth, the faster the weaker Vorlak is. Its touch is fatal.
#pragma once

struct Instance;

void instSetup_spikeSpin(Instance* self);
void spikeSpinCode(Instance* self);
