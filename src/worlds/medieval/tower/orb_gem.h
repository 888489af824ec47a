// The orbs that ring the wizards' tower and shoot at whoever comes near.
#pragma once

struct Instance;

void initOrbGem(Instance* self);
void orbCode(Instance* self);
