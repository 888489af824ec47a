// The drawbridge of the snowy town, which comes down for the hero once he has the king's four keys.
// Its model and those of its chains lie along +z when lowered, with the hinge at the origin.
#pragma once

struct Instance;

void dffSetup_drawbridge();
void initDrawbridge(int slot);
void drawbridgeCode(Instance* self);
