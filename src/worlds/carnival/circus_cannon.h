// The circus cannon. Once six activity blocks ring it the hero is loaded into its gun, which the player aims and fires
// until a hot-air balloon has come down.
#pragma once

#include "frontend/quest_progress.h"
#include "script/instance.h"

inline constexpr int kCannonFadeFrames = 100;

// The stand. Its gun is an object of its own.
struct CircusCannon {
    float pivotX = 0.0f;  // the middle of its model
    float pivotZ = 0.0f;
    float baseYaw = 0.0f;  // as placed
    int blocksPlaced = 0;
    int blocksNeeded = kCarnivalPiecesGoal;
    int fadeCount = kCannonFadeFrames;  // how much of the hero shows
    int rideDelay = 50;                 // frames of black before the ride
    InstanceCode savedHeroCode = nullptr;
};

// Arms the level's mini-games, once the mascot has given the quest.
void lvl06_enablePuzzles();

void lvl06_cirCannon_instSetup(int slot);
void lvl06_cirCannon_code(Instance* self);
void lvl06_cirCannon_codeJustUpdate(Instance* self);
void lvl06_cirCannonGun_code(Instance* self);
