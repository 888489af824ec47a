// A small flying ghost that haunts the place where it was put. It flies and shoots as Vorlak does, and never returns
// once it is destroyed.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

enum class WraithState { Wander = 1, Attack = 2, Chase = 4, ReturnHome = 5 };

// Its speeds are in a Flier (vorlak/movement.h).
struct Wraith {
    int hitPoints = 6;
    WraithState state = WraithState::Wander;
    int shotCooldown = 0;
    int stateTimer = 300;
    RwV3d target;
    RwV3d home;
};

void scriptExe_setupAs_wraith(int slot);
void setupWraith(Instance* self);
void wraithCode(Instance* self);
