// Two ways for an object to go: in pieces, or by fading.
#pragma once

#include "script/instance.h"

// Code callbacks. The object bursts into the pieces that "breakable:" listed, five updates after genObjectBlowUp has
// run. For another delay, set `hitTimer` and the piece count and install genObjectBlowUpWait.
void genObjectBlowUp(Instance* self);
void genObjectBlowUpWait(Instance* self);
void genObjectBlowUpNow(Instance* self);

// One frame of fading out; deletes the object when nothing is left of it.
void fadeDelCode(Instance* self, int step);
