// The wasp hovers, darts about and spits at the hero. Any hit is its end: for good if it was placed, and until its next
// release if it belongs to a pipe.
#pragma once

#include "script/types/setup_phase.h"

struct Instance;

bool scriptExe_setupAs_wasp(SetupPhase phase, int index);
void wasp_callbackCode(Instance* self);
void wasp_destroyCode(Instance* self);

// Its states, for Wasp::waspRoutine.
void waspState_idle(Instance* self);
void waspState_turnTo(Instance* self);
void waspState_aiming(Instance* self);
void waspState_zipTo(Instance* self);
void waspState_shatter(Instance* self);
void waspState_explode(Instance* self);
void waspState_waitToRespawn(Instance* self);

// Chooses a point near the hero or its pipe, and sets off.
void waspState_setZipTo(Instance* self);

// Hides it at once; `end` is the state in which it bursts in its next frame.
void killWasp(Instance* self, void (*end)(Instance*));
