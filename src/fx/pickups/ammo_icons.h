// The HUD's icons for the kinds of shot.
#pragma once

#include "script/instance.h"

// Whether the render pass prints the count beside the icon.
inline bool DRAWFIRESHOTAMMO = false;
inline bool DRAWICESHOTAMMO = false;

// Each makes its icon at a camera-space point unless it exists, and returns it; null when it cannot be made.
Instance* createNormalSBlastIcon(const RwV3d& point);
Instance* createFireSBlastIcon(const RwV3d& point);
Instance* createIceSBlastIcon(const RwV3d& point);

// Hides a HUD icon while the cutscene timeline plays; otherwise gives it that render mode and draw callback.
void dontDrawWhenTalking(Instance* icon, RenderMode renderMode, InstanceCode drawCallback);
