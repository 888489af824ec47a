// The states in which a big wasp would fight like a wasp, and lose its limbs when it is hit. Its own code does not run
// them: that takes a code callback that calls its Wasp::waspRoutine.
#pragma once

struct Instance;

void bwaspState_idle(Instance* self);
void bwaspState_turnTo(Instance* self);
void bwaspState_aiming(Instance* self);
void bwaspState_setZipTo(Instance* self);
void bwaspState_zipTo(Instance* self);

bool bwasp_checkForDeath(Instance* self);
void bwaspState_setShatter(Instance* self);
void bwaspState_setExplode(Instance* self);
void bwaspState_shatter(Instance* self);
void bwaspState_explode(Instance* self);
void bwaspState_waitForLimbsToFade(Instance* self);
void bwaspState_waitToRespawn(Instance* self);

void bwaspLeg_fallFadeCode(Instance* leg);
void bwaspWing_fallFadeCode(Instance* wing);
