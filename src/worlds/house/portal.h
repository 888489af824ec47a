// The two kinds of portal. Each leads to the level in its kDestLevel work word.
#pragma once

#include "script/instance.h"

// The world portal that the hero has entered, and whether that entry is under way. The others stand still meanwhile.
inline int activePortal = kNoSlot;
inline bool portalOn = false;

// A world portal is a spinning funnel in the colour of its destination, which deepens as the camera looks into it.
// It is entered from the front only.
struct WorldPortal {
    static constexpr int kFullGlow = 225;

    RwV3d facing;
    float prevFacing = -1.0f;  // the hero's side in the last frame: 0 or more is in front, and in range
    bool entered = false;
    int glow = kFullGlow;
    bool entrySoundPending = true;
};

void setupVportal(int slot);
void portalVortexCode(Instance* self);

// A flat portal is a rippling sheet across the world's x axis, entered from either side.
void instSetup_portal(int slot, float width, float height);
void portalCode(Instance* self);

// Hands the hero to enterPortal, and names the portal's destination as the next level.
void beginPortalEntry(Instance* portal);

// The hero's code from then on: he tumbles, shrinks and darkens, and then the level is switched.
void enterPortal(Instance* hero);
