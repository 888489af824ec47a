// The seals that hold the castle's doors shut. They show once the quest is given, and each kind breaks under one shot.
#pragma once

#include "script/instance.h"

// An ice seal breaks under a fire shot, and a fire seal under an ice shot.
enum class SealKind { Normal, Ice, Fire };

struct Seal {
    InstanceRef sealDoor;  // the left door, once it has counted this seal
    SealKind sealKind = SealKind::Normal;
    bool sealBroken = false;
};

// Written by the left door: the seals of each kind at the start, and those that still stand.
inline int g_totalNormalSealCounter = -1;
inline int g_totalIceSealCounter = -1;
inline int g_totalFireSealCounter = -1;
inline int g_normalSealCounter = -1;
inline int g_iceSealCounter = -1;
inline int g_fireSealCounter = -1;

void lvl10Seal_initInst(int slot, SealKind kind);
void lvl10Seal_normalCode(Instance* self);
void lvl10Seal_iceCode(Instance* self);
void lvl10Seal_fireCode(Instance* self);

// Whether it is a seal that still stands.
bool isStandingSeal(const Instance* object);

// Their three counters in the objectives HUD. The coordinates are not used.
void level10_sealCounterDisplay(float x, float y);
