// An electric arc that climbs between two rods.
#pragma once

struct Instance;

// For the script command.
void jladder_PropsSetup(Instance* self, bool on, float onTime, float offTime, float sizeMin, float sizeMax);
