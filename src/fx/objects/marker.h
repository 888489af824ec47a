// A homing target that rides on a bone of a large enemy, with or without a glare. It goes when its owner does.
#pragma once

#include "script/instance.h"

// A visible one is a pool with a single particle. Returns the slot.
int setupTrackingCodeInst(Instance* owner, RwFrame* ownerFrame, bool visible, float radius);
void trackingCode(Instance* self);
