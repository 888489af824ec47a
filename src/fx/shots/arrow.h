// The archer's bow string and arrows. The frames are bones of the archer.
#pragma once

#include "script/instance.h"

enum class ArrowState { OnBow = 0, Released = 1, Flying = 2 };

// The archer looses an arrow by setting `arrowState` to Released. Its direction is the instance's `vel`.
struct Arrow {
    RwV3d nockRest;  // where the hand was, in the archer's space, before it drew
    float arrowSpeed = 0.0f;
    InstanceRef arrowOwner;
    RwFrame* nockFrame = nullptr;
    RwFrame* bowFrame = nullptr;
    int arrowLife = 0;
    ArrowState arrowState = ArrowState::OnBow;
    InstanceRef arrowTrail;
    bool releaseSoundPending = false;
};

// A string from one tip of the bow through the drawing hand to the other. Returns its slot, or kNoSlot.
int createString(Instance* archer, RwFrame* midFrame, RwFrame* endFrame1, RwFrame* endFrame2);
void stringCode(Instance* string);

// An arrow that lies from the drawing hand through the bow. Returns its slot, or kNoSlot.
int createArrow(Instance* archer, RwFrame* nockFrame, RwFrame* bowFrame);
void arrowCode(Instance* self);
void arrowDestroy(Instance* self);
