// Keeps an object on a bone of another: a hat on a head, a sword in a hand.
#pragma once

#include "platform/engine/fwd.h"
#include "platform/engine/vector.h"
#include "script/instance.h"

struct Attachment {
    InstanceRef parent;
    RwFrame* bone = nullptr;  // the parent's
    RwV3d offset;             // in the bone's space
    RwV3d angles;             // further turns about X, Y and Z
};

// The creator fills the record. Once the parent is gone the object stays where it was.
void attachCode(Instance* self);
