// The two lights over the war room's door, one for each of its locks. When its lock gives, a light shows itself turning
// green; the second one to do so opens the door.
#pragma once

struct Instance;

// C watches the switch at the end of the tubes, D the dynamo's charge.
void factoryObj_setupSwitchLightCInst(int slot);
void factoryObj_setupSwitchLightDInst(int slot);

void factoryObj_switchLightCCode(Instance* self);
void factoryObj_switchLightDCode(Instance* self);
