// A placed object that sprays soft sprites along its facing, for ever. Its x and y scale widen the spray and its z
// scale sets the speed. The particles belong to a second instance, the emitter; every setter takes the placed object,
// and does nothing if that has no emitter.
#pragma once

#include "platform/engine/vector.h"
#include "script/instance.h"

struct EmitterParent {
    InstanceRef emitter;
};

void instSetup_bpSystem(int slot);

void bpSysParentCode(Instance* self);
void bpSysEmiterCode(Instance* self);

void bpSys_setTexId(Instance* parent, int sprite);
void bpSys_PropsSetupTimes(Instance* parent, bool startOn, float onSeconds, float offSeconds);
void bpSys_PropsSetupForce(Instance* parent, const RwV3d& force);

// Factors on the sizes of a faint and of a bright particle.
void bpSys_PropsSetupSize(Instance* parent, float smallFactor, float largeFactor);

// The speed of a new particle, and what it gains each frame.
void bpSys_PropsSetupSpeed(Instance* parent, float startSpeed, float growth);

void bpSys_PropsSetup(Instance* parent, bool startOn, float onSeconds, float offSeconds, float smallFactor,
                      float largeFactor, float startSpeed);
