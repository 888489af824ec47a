// The swirling pit in the floor of the final arena, and the look of the arena round it.
#pragma once

#include "platform/engine/vector.h"

void vorlakPitInit(const RwV3d& point, int particleCount, float radius, float spare);

// 0 while the dome stands, 1 once it has fallen.
void vorlakWorldStateSet(int state);
