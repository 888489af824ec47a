// Vents that blow steam or fire along their at vector, on and off.
#pragma once

#include <string_view>

struct Instance;

void instSetup_steamSpray(int index);
void instSetup_steamFire(int index);

// For the script commands. They do nothing to an object that is not a vent.
void steamSpray_setSteamSparyTexId(Instance* emitter, int texture);
void steamSpray_PropsSetup(Instance* emitter, bool on, float onTime, float offTime, float sizeMin, float sizeMax,
                           float speed, float alphaRate, float alphaRate2);
void steamSpary_alphaSetup(Instance* emitter, std::string_view blendName, float alphaRate, float alphaRate2);

void steamSprayParentCode(Instance* emitter);
void steamSprayCode(Instance* puffs);
