// The fans of the fan room, which blow the hero back, and the buttons that he shoots to stop them. "TriggerID:" gives a
// fan and its button the same number.
#pragma once

#include "script/instance.h"

// Its speed is in its FanPower.
struct Fan {
    InstanceRef specks;
    bool fanOn = true;
    bool gustArmed = true;  // the next strong gust is to be heard
};

struct FanButton {
    bool buttonArmed = true;
};

void initFan(Instance* self);
void fanCode(Instance* self);

void initFanButton(Instance* self);
void fanButtonCode(Instance* self);
