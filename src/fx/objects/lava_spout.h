// Lava spouts. Those of a level form a chain, whose head keeps up to three of them erupting with a pickup or a ball
// of lava.
#pragma once

struct Instance;

void instSetup_Spout(int slot);
void spoutCode(Instance* self);
