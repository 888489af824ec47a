// The three doors of a test room. The first opens as the hero comes and closes as he goes, once he has been set the
// tests. The second does the same until its room slams it. The third stays shut until its room lets go of it.
#pragma once

#include "script/generic/placement.h"

struct GuardDoor {
    float openFraction = 0.0f;
    float maxAngle = 0.0f;  // degrees; the room sets this and the axis
    bool opening = false;
    bool closing = false;
    Axis hingeAxis = Axis::X;
    bool doorHold = false;     // first door: stopped for good; second: slamming; third: kept shut
    bool doorDone = false;     // second door: slammed; third: fully open
    int doorSignal = 0;        // second door: the hint line to show when it slams; third: not 0 asks it to close
    bool openSoundDue = true;  // else the closing sound is
};

void initGuardDoor1(int slot);
void initGuardDoor2(int slot);
void initGuardDoor3(int slot);

void guardDoor1Code(Instance* self);
void guardDoor2Code(Instance* self);
void guardDoor3Code(Instance* self);
