// A nest that lets its five wasps out one at a time, and takes them back when they die or stray. Ice stops it for a
// while.
#pragma once

#include <array>

#include "script/instance.h"
#include "script/types/setup_phase.h"

struct WaspPipe {
    static constexpr int kPoolSize = 5;
    static constexpr float kReleaseSeconds = 2.5f;

    float releaseTimer = kReleaseSeconds;
    float freezeTimer = 0.0f;  // seconds until it starts to thaw
    int hitPoints = 20;
    int liveCount = 0;  // wasps that are out
    std::array<InstanceRef, kPoolSize> waspPool;
    bool pipeFrozen = false;
};

// The catalogue's "wasp" has to have the wasp's setup in its properties.
bool scriptExe_setupAs_waspPipe(SetupPhase phase, int index);
void waspPipe_callbackCode(Instance* self);
void waspPipe_doWaspGeneration(Instance* self);
void waspPipe_destoryCode(Instance* self);
