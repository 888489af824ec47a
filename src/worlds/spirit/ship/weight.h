// The weight that presses a plate into the hold's floor, and the sliding door that the plate opens.
#pragma once

struct Instance;

void script_setupWeight(Instance* self);

// Before its delivery, and after.
void weightCode(Instance* self);
void weightDropCode(Instance* self);

// The hero watches the door slide to its waypoint, and is freed when it gets there.
void script_setupSlidedoor(Instance* self);
void slidedoorCode(Instance* self);
