// Jets of steam and of fire that come and go.
#pragma once

#include <string_view>

struct Instance;

// For the script commands.
void steamSpray_setSteamSparyTexId(Instance* emitter, int texture);
void steamSpray_PropsSetup(Instance* emitter, bool on, float onTime, float offTime, float sizeMin, float sizeMax,
                           float speed, float alphaRate, float alphaRate2);
void steamSpary_alphaSetup(Instance* emitter, std::string_view blendName, float alphaRate, float alphaRate2);
