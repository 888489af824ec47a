// The great gem of the wizards' tower. It spits green fire, and can be hurt once its shield has gone.
#pragma once

struct Instance;

struct MainGem {
    float spinRate = 1.5f;      // degrees per frame
    float fireInterval = 3.0f;  // seconds
    float fireClock = 0.0f;
    int gemHits = 30;
    bool chargeSoundDue = true;
};

// Loads its pieces.
void dffSetup_mainGem();

void initMainGem(Instance* self);
void mainGemCode(Instance* self);
void shatterGem(Instance* self);
