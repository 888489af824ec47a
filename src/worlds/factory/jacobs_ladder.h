// An electric arc that climbs between two rods: along the object's `at` axis, to a hundredth of its y scale.
#pragma once

struct Instance;

void instSetup_jladder(int slot);

// For the script command. The sizes are not used.
void jladder_PropsSetup(Instance* self, bool on, float onTime, float offTime, float sizeMin, float sizeMax);

void jLadderCode(Instance* self);
void jLadderArcCode(Instance* self);
