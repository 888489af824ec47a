// The green dragon's gas, which hangs in front of it and poisons the hero.
#pragma once

struct Instance;

void createPoisonCloud(Instance* dragon);
void poison_breath_code(Instance* self);
