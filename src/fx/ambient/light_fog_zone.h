// An invisible sphere that blends the world's light, the fog and the view distance toward its own values when the
// camera enters. They stay so afterwards. The targets are the kZone... work words, each used if its kFlagZone... is
// set.
#pragma once

#include "script/instance.h"

struct LightFogZone {
    int blendFrames = 0;
    int framesLeft = 0;  // of the running blend; with 1, the next call lands on the targets
};

void instSetup_lightFogAdjust(int slot);
void lightFogAdjustCode(Instance* self);
