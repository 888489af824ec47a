// The sword in the stone. Once its rock is gone it turns in a storm of light.
#pragma once

struct Instance;

void initSwordInStone(int slot);
void swordInStoneCode(Instance* self);
