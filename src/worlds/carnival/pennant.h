// A cloth pennant that flaps in the wind.
#pragma once

struct Instance;

// For the script commands.
void pFlag_setSize(Instance* flag, float width, float height);
void pFlag_setTexID(Instance* flag, int sprite);
