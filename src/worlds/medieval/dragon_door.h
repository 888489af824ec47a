// The great door to the dragons' cave. It tells the hero that it is locked, until a scene brings the four keys.
#pragma once

#include "script/instance.h"

// The placed leaf's record. The leaf opens up to a yaw of -90, so it is placed at about -180.
struct DragonDoor {
    InstanceRef otherLeaf;
    bool keysPlaced = false;
    bool messageShown = false;
    bool openNow = false;  // the keys have turned
    bool opened = false;
    bool openSoundPending = true;
};

// Makes the placed model one leaf, and adds the other. Returns the slot.
int setupBigDoors(int slot);
void bigDoors(Instance* self);
