// Fading ribbons that follow a point or a bone.
#pragma once

#include "script/instance.h"

// Follows one of the owner's bones until `*intensity`, a global or a field of the owner, is 0. Returns the slot.
int createFrameTrail(Instance* owner, RwFrame* frame, int points, const int* intensity, bool sparkle, int interval,
                     RwRGBA colour, int sprite, float width);
