// Holds an object back until a counter, as a rule a word of the quest record, reaches a target.
#pragma once

#include "script/instance.h"

struct WaitForTrigger {
    int target = 0;
    const int* counter = nullptr;  // must outlive the object
};

// Hides the object and parks its code. The caller then fills the record.
void instSetup_waitForTrigger(int slot);

void waitForTriggerCode(Instance* self);
