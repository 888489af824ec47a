// The box in which the wasp pipes are counted. Its switch is on while none stands in it.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// The box is a tenth of the marker's scale, about its position.
void instSetup_lvl12WarRoom(int slot);

bool isInWarRoom(const RwV3d& point);

// For an enemy to call in each of its frames.
void iAmALevel12Enemy(const Instance* enemy);

// A step of the controller: closes the count of one frame.
void tallyWarRoom();
