// The spectres of the spectre room. Each comes out of a shower of sparks when the room lets it in, circles the room's
// pillar and chases the hero. It has two lives, and any spirit blast takes one.
#pragma once

#include "script/instance.h"

inline constexpr int kGuardianLives = 2;

struct GuardianSpectre {
    float minFlySpeed = 0.0f;
    float maxFlySpeed = 0.0f;
    float turnInertia = 0.0f;
    InstanceRef room;
    bool spectreActive = false;  // the room has let it in
    int spectreLives = kGuardianLives;
    int materialiseCount = 0;  // frames until it appears
    int materialiseStart = 0;
};

// The guardian's share of instSetup_spectre.
void setUpGuardianSpectre(Instance* self);

void guardianSpectreCode(Instance* self);
