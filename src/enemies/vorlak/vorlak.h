// The final boss.
#pragma once

#include <array>

#include "platform/engine/fwd.h"

struct Instance;

// A frame for each of his bones that is in use, by bone number.
inline std::array<RwFrame*, 64> vorlakFrames{};

// The two setup phases of the type "vorlak". He begins as a talking character, faded out of sight.
void dffSetup_vorlak();
void instSetup_vorlak(int slot);

// A code that runs once, and turns the talking villain into the flying one.
void setupVorlak(Instance* boss);
