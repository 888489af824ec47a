// Background sounds that follow where the hero is. They last as long as the level.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// Swells from nothing at the height `top` to `volume` at `bottom`.
void init_LavaSound(int id, float volume, float top, float bottom);

// Dies down as the hero nears the ground in the lower half of the level.
void init_WindSound(const RwV3d& pos, int id, float volume, float fadeOff);

// The stream and its waterfall, along the line through a and b.
void init_LV1Ambiance(const RwV3d& a, const RwV3d& b);

// Birds in the forest; dogs, owls and chimes in the town. Calls come about `waitBase` frames apart.
void init_LV2Ambiance(int waitBase, float volume, float fadeOff);
void init_LV4Ambiance(int waitBase, float volume, float fadeOff);

// The wind round the house, whichever zone the hero has come from.
void init_LV16Ambiance(int previousZone);

void lavaSoundUpdate(Instance* self);
void windSoundUpdate(Instance* self);
void LV1AmbianceUpdate(Instance* self);
void LV2AmbianceUpdate(Instance* self);
void LV4AmbianceUpdate(Instance* self);
void LV16AmbianceUpdate(Instance* self);
