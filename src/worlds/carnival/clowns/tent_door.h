// The door to the jack-in-the-box. Once the strongman has given his quest it swings open for the hero, and it shuts
// for good behind him. Its right axis points inward; its roll is the swing.
#pragma once

struct Instance;

void instSetup_tentDoor(int slot);
void tentDoorCode(Instance* self);
