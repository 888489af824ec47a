// The king's keys while the thieves have them: carried at the belt, and dropped to be picked up like a placed key.
#pragma once

#include "script/instance.h"

// The record of a thief who has been given a key.
struct KeyCarrier {
    RwFrame* keyFrame = nullptr;
    InstanceRef key;  // until he drops it
};

// Hands each thief a key, on their level only.
void level4GiveKeysToThieves(int slot);

// Does nothing for a thief who holds none.
void dropKingKey(Instance* thief);

void kingKeyCode(Instance* self);
void kingKeyDropCode(Instance* self);
