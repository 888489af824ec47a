// The doors in front of the house's portals. They have no code until the house controller opens one.
#pragma once

struct Instance;

void setupHdoor(int slot);

// Swings the door open, in 70 frames.
void hDoorCode(Instance* self);

// For the doors of the worlds that have been reached before. Null is ignored.
void openHouseDoorAtOnce(Instance* self);
