// Nimsy, the hero's companion: at home in the house, and at his side in the final battle.
#pragma once

struct Instance;

void dffSetup_nimsy(int catalogueIndex);
void instSetup_nimsy(int slot);

// Her walk across the house after the first conversation.
void nimsyWalkCode(Instance* witch);

// The ending: her wand grows from her hand, then she and the hero fade away.
void createNimsyWandControl(Instance* witch);
void nimsyWandControlCode(Instance* object);
void niceGlowEffectCode(Instance* pool);
