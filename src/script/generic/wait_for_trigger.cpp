/*
 * Makes an object wait, invisible, by swapping its code for one that watches a counter, and swaps
 * the real code back once the counter reaches the target.
 */
#include "script/generic/wait_for_trigger.h"

#include "script/generic/appearance.h"

void instSetup_waitForTrigger(int slot) {
    Instance* self = &inst[slot];
    // The object must have its own code by now, and a second call would park the waiting code
    // instead.
    self->savedCode = self->code;
    self->code = waitForTriggerCode;
    setAtomicFlags(self, 0);
    self->renderMode = RenderMode::Hidden;
    self->alpha = 255;
    self->tint = {255, 255, 255, self->tint.alpha};
}

void waitForTriggerCode(Instance* self) {
    const auto& wait = record<WaitForTrigger>(self);
    // The record starts with a null counter, so the object simply waits until the caller fills it
    // in.
    if (!wait.counter || *wait.counter < wait.target) return;
    self->code = self->savedCode;
    self->renderMode = RenderMode::Blended;
}
