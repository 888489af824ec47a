// A bulkhead below deck that only fire brings down. The ghost pirates fall with it.
#pragma once

struct Instance;

void instSetup_ShipWall(Instance* self);
void shipWallCode(Instance* self);
