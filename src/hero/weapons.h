// The hero's shots, his charge and his scare.
#pragma once

struct Instance;

// The hand that throws next. It changes with every blast.
inline bool rightHand = false;

// Frames A has been held with power to spend. The charge starts after 15.
inline int spiritBuildDelay = 0;

// One frame of shot selection, aiming, charging, firing and scaring.
void dorrelWeapons(Instance* hero);

// Cancels a charge in progress, with its effects and its sound.
void dorrel_abortSpiritBlastCharge();

// Removes the charge effects from both hands.
void deleteChargeEffects(Instance* hero);

// One frame of the charge's hum, which starts a little after the effects do; and its end.
void updateChargeSound(Instance* hero);

// A sound that follows an object for a number of frames.
void oneShotSoundCode(Instance* obj);
