// The factory's share of the objectives HUD: the wasp pipes destroyed and the dynamo's charge.
#pragma once

#include "script/instance.h"

inline InstanceRef waspPipeIcon;

// The coordinates are not used.
void level12_counterDisplay(float x, float y);

void destroyPipeIcon(Instance* icon);
