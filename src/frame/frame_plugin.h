// One word on every engine frame: the slot of the instance that owns it, so that a ray can name the object it hit.
#pragma once

#include "platform/engine/fwd.h"

bool skeletonFramePluginAttach();

// -1 on a new frame; a clone carries its source's.
int frameOwnerSlot(const RwFrame* frame);
void setFrameOwnerSlot(RwFrame* frame, int slot);
