// The type "mast": a yard that lies across the ship. One shot brings it down, and its sail with it.
#pragma once

struct Instance;

void instSetup_Mast(Instance* self);
void mastCode(Instance* self);
