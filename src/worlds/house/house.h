// The controller that takes the house through its stages.
#pragma once

struct Instance;

void houseCode(Instance* self);
