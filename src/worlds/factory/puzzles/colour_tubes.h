// Numbered tubes, and the doors that stand open once the hero has passed their tube in its turn. A door also gives way
// to a shot or a shove, for a while.
#pragma once

struct Instance;

// Steps of every machine part. They do nothing for one that is no tube, or no door.
void factoryObj_checkColorTube(Instance* self);
void factoryObj_checkColorTubeDoors(Instance* self);
