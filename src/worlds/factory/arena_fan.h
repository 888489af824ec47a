// The fan of the robot's arena: a machine part whose spin about its own Y axis comes before its tilt.
#pragma once

struct Instance;

void lvl14_fan_instSetup(int slot);
void lvl14_fan_code(Instance* self);
