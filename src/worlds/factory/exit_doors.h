// The sliding doors to the robot boss. The left half runs both; the right half is the nearest "bigdoorr".
#pragma once

struct Instance;

void instSetup_factoryDoors(int slot);
void factoryDoorsCode(Instance* self);
