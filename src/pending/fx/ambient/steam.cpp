/*
 * Accepts the spray's texture, properties and alpha settings and drops them, leaving the instance
 * unchanged.
 */
#include "fx/ambient/steam.h"

#include "pending/pending.h"

PENDING void steamSpray_setSteamSparyTexId(Instance*, int) {}
PENDING void steamSpray_PropsSetup(Instance*, bool, float, float, float, float, float, float, float) {}
PENDING void steamSpary_alphaSetup(Instance*, std::string_view, float, float) {}
