// The objectives in the bottom-right corner: a spinning model of the quest item beside its count, timers, victory
// texts.
#pragma once

#include <string_view>

#include "script/instance.h"

// Every frame, from the render pass.
void questDisplay();

// "count/goal" in a row of the corner. Row 0 is the lowest.
void textCounter(int count, int goal, RwRGBA colour, int row);

// Makes the icon when `slot` holds none, and says whether it did. `angles` are about X, Y and Z.
bool makeSureWeHaveCounterIcon(InstanceRef& slot, std::string_view typeName, const RwV3d& position, const RwV3d& angles,
                               float scale);

// Spins an icon by its type's settings, and hides it while a cutscene plays.
void hudIconCounter_code(Instance* icon);
