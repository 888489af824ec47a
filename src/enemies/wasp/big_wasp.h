// The big wasp hangs in the air with beating wings and swinging legs. Shots home on it, but it is scenery.
#pragma once

#include <array>

#include "script/instance.h"
#include "script/types/setup_phase.h"

// Beside its Wasp record.
struct BigWasp {
    InstanceRef leftWingSlot;
    InstanceRef rightWingSlot;
    InstanceRef leftLegSlot;
    InstanceRef rightLegSlot;

    // Null for any that could not be made.
    std::array<Instance*, 4> limbs() const { return {leftWingSlot, rightWingSlot, leftLegSlot, rightLegSlot}; }
};

bool scriptExe_setupAs_bwasp(SetupPhase phase, int index);
void instSetup_bwasp(int slot);

void bwasp_callbackCode(Instance* self);
void bwasp_destroyCode(Instance* self);

// One frame of the bob and of the limbs.
void bwasp_animate(Instance* self);
void wasp_legCode(const Instance* body, Instance* leg);
