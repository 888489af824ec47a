// The door that the heart opens. "TriggerID:" says how many quarter turns it swings, and which way.
#pragma once

struct Instance;

void initTempleDoor(Instance* self);

// Once open, it starts the scene "princesswin1_setup" and finishes the tower's quest. It leaves the hero parked.
void templeDoorCode(Instance* self);
