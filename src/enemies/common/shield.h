// A shield on the hero's arm, whose touch fells a knight. It fades in, stays while B is held, and fades away.
// Nothing in the game raises one.
#pragma once

#include "script/instance.h"

struct Shield {
    RwFrame* shieldBone = nullptr;  // one of dorrelFrames
    int shieldAlpha = 0;
    int shieldAge = 0;  // frames
    bool shieldReleased = false;
};

void shieldCode(Instance* self);
