// What the hero wears and plays with: the pirate hat, and the mask and rain cloud of his idles.
#pragma once

#include "platform/engine/fwd.h"

struct Instance;

void createPirateHat();

// Puts the hat on anybody's head bone.
void putPirateHatOn(Instance* wearer, RwFrame* head);

// The mask lasts as long as the hero's mask clip. The two models take turns.
void createIdleMask(Instance* hero);
void idleMaskCode(Instance* mask);

// The cloud drifts over his head, starts his rain clip, and fades once he does anything else.
void createIdleRainyCloud(Instance* hero);
void idleRainyCloudCode(Instance* cloud);
