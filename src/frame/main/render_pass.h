#pragma once

#include "platform/engine/fwd.h"

// Draws and shows one frame, running whichever boxes and menu screens are up, and then switches level when a switch is
// due. `world` may be null.
void _sceneDisplay(RpWorld* world, RwCamera* camera);
