// The eight powder kegs that the hero stacks against the hold door.
#pragma once

struct Instance;

void script_setupCarrykeg(Instance* self);

// Before its delivery, and after. The eighth to land arms the door and brings the fire to light them with.
void carrykegCode(Instance* self);
void carryKegDropCode(Instance* self);
