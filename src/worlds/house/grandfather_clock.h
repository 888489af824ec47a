// The clock that shows the console's time and strikes the hours. The placed object is its pendulum, at the end of a
// swing; the hands are the nearest "hour_hand" and "minute_hand".
#pragma once

#include "script/instance.h"

struct GrandfatherClock {
    float swingSpeed = 0.0f;  // degrees a frame
    float swingStep = 0.0f;

    bool handsSought = false;
    InstanceRef hourHand;
    InstanceRef minuteHand;
    int hour = 0;
    int minute = 0;  // when the level began

    bool chiming = false;
    int chimeDelay = 0;  // the tune comes before the first strike
    int strikesLeft = 0;
    int strikeGap = 0;
};

void instSetup_clock(int slot);
void clockCode(Instance* self);
