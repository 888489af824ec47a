// The HUD's icons for the kinds of shot: small live objects, of which only the selected one shows, each with a
// highlight behind it while there is ammunition.
#pragma once

#include "script/instance.h"

// Null until the HUD is first drawn in a level.
inline Instance* normalSBlastIcon = nullptr;
inline Instance* fireSBlastIcon = nullptr;
inline Instance* iceSBlastIcon = nullptr;

// Whether the render pass prints the count beside the icon.
inline bool DRAWFIRESHOTAMMO = false;
inline bool DRAWICESHOTAMMO = false;

// Each makes its icon at a camera-space point unless it exists, and returns it; null when it cannot be made.
Instance* createNormalSBlastIcon(const RwV3d& point);
Instance* createFireSBlastIcon(const RwV3d& point);
Instance* createIceSBlastIcon(const RwV3d& point);

// Hides a HUD icon while the cutscene timeline plays; otherwise gives it that render mode and draw callback.
void dontDrawWhenTalking(Instance* icon, RenderMode renderMode, InstanceCode drawCallback);
