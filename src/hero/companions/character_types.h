// The setups of the character types. Each loads its type in the load phase, and in the setup phase fits the placed
// character to how far its quest has come. An unfinished quest starts its count again on every visit.
#pragma once

#include "script/types/setup_phase.h"

// The medieval world.
bool scriptExe_setupAs_gKnight1(SetupPhase phase, int index);
bool scriptExe_setupAs_gKnight2(SetupPhase phase, int index);
bool scriptExe_setupAs_armQFinKnight(SetupPhase phase, int index);
bool scriptExe_setupAs_archQKnight(SetupPhase phase, int index);
bool scriptExe_setupAs_ddoorQKnight(SetupPhase phase, int index);
bool scriptExe_setupAs_jester(SetupPhase phase, int index);
bool scriptExe_setupAs_swordQJester(SetupPhase phase, int index);
bool scriptExe_setupAs_frog(SetupPhase phase, int index);
bool scriptExe_setupAs_princess(SetupPhase phase, int index);
bool scriptExe_setupAs_kstocks(SetupPhase phase, int index);
bool scriptExe_setupAs_king(SetupPhase phase, int index);

// The carnival world.
bool scriptExe_setupAs_mascot(SetupPhase phase, int index);
bool scriptExe_setupAs_bdoorQMascot(SetupPhase phase, int index);
bool scriptExe_setupAs_ringMaster(SetupPhase phase, int index);
bool scriptExe_setupAs_gStrongman(SetupPhase phase, int index);

// The factory world.
bool scriptExe_setupAs_scientist(SetupPhase phase, int index);
bool scriptExe_setupAs_bdoorQScientist(SetupPhase phase, int index);
bool scriptExe_setupAs_charlie(SetupPhase phase, int index);
bool scriptExe_setupAs_gbot(SetupPhase phase, int index);

// The spirit world and house.
bool scriptExe_setupAs_guardian(SetupPhase phase, int index);
bool scriptExe_setupAs_goodWitch(SetupPhase phase, int index);
bool scriptExe_setupAs_nimsy(SetupPhase phase, int index);
bool scriptExe_setupAs_briskPelican(SetupPhase phase, int index);
bool scriptExe_setupAs_vorlakEyes(SetupPhase phase, int index);
