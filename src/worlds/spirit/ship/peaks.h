// The ghost ship never moves: mountain peaks drift past it instead, over and over.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// How far the scenery drifts in a frame.
inline RwV3d fogDrift;

// Set once the hero has gone below deck: the peaks remove themselves.
inline bool wipeOut = false;

// Makes a range of six out of the one that is placed, and two banks of fog.
void instSetupMpeak(Instance* self);
void mPeakDrift(Instance* self);
