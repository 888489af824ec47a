// The glow at the tip of a wand: a bright core in a cloud of sinking sparkles.
#pragma once

#include "script/instance.h"

struct WandGlow {
    InstanceRef glowOwner;
    RwFrame* glowBone = nullptr;  // one of the owner's
    RwV3d glowOffset;             // in the bone's space; a growing wand moves z out with its tip
};

// Returns the glow's slot. It lasts as long as its owner. `offset` may be null.
int createWandGlow(Instance* owner, RwFrame* bone, const RwV3d* offset, RwRGBA colour);

void wandGlowCode(Instance* glow);
