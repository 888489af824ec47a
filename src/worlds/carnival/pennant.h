// A cloth pennant that flaps in the wind. Its pole edge lies along the object's right axis, and the cloth streams out
// against its up axis.
#pragma once

struct Instance;

void dffSetup_pFlag();
void instSetup_pFlag(int slot);
void pFlag_code(Instance* self);
void pFlag_drawcode(Instance* self);
void pFlag_destroycode(Instance* self);

// For the script commands. A cloth of no length, and a number that is no sprite slot, are refused.
void pFlag_setSize(Instance* flag, float width, float height);
void pFlag_setTexID(Instance* flag, int sprite);
