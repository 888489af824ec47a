// The side-step with which a thief gets out of the way of a shot.
#pragma once

#include "script/instance.h"

// What ActorDodge writes. The dodger's code reads it in place.
struct Dodger {
    RwV3d dodgeStart;
    RwV3d destination;
    int savedClip = 0;
    int stateTimer = 0;  // frames
};

// kSidePlus or kSideMinus: the side of the frame's right axis that leads away from the point. A tie takes one draw.
int sideAwayFrom(const Instance* self, const RwV3d& point);

// Starts a side-step away from the hero, with a small hop. Returns the free sides; with none, nothing changes.
int ActorDodge(Instance* self);
