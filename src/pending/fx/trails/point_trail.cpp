/*
 * Makes no trail and answers kNoSlot; the list of numbers goes unread.
 */
#include "fx/trails/point_trail.h"

#include "pending/pending.h"

PENDING int createFrameTrail(Instance*, RwFrame*, int, const int*, bool, int, RwRGBA, int, float) { return kNoSlot; }
