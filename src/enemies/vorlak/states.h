// Vorlak's state machine. A state sets vtarg, his speeds and the next state; vorlakCode then moves him.
#pragma once

#include "enemies/vorlak/vorlak.h"

// One frame of a state of either phase. The giant's last one deletes him.
void runFlyingState(Instance* self, Vorlak& boss);
void runGiantState(Instance* self, Vorlak& boss);

inline void runVorlakState(Instance* self, Vorlak& boss) {
    const bool giant = boss.phase == kPhaseGiant || boss.state == VorlakState::Rise;
    (giant ? runGiantState : runFlyingState)(self, boss);
}
