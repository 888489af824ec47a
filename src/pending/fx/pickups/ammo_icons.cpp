/*
 * Makes no icons, so callers must cope with null. The draw guard sets the given render mode at
 * once and ignores the code passed with it.
 */
#include "fx/pickups/ammo_icons.h"

#include "pending/pending.h"

PENDING Instance* createNormalSBlastIcon(const RwV3d&) { return nullptr; }
PENDING Instance* createFireSBlastIcon(const RwV3d&) { return nullptr; }
PENDING Instance* createIceSBlastIcon(const RwV3d&) { return nullptr; }
PENDING void dontDrawWhenTalking(Instance* icon, RenderMode renderMode, InstanceCode) { icon->renderMode = renderMode; }
