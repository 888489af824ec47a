// What the hero wears and plays with: the pirate hat, and the mask of one of his idles.
#pragma once

#include "platform/engine/fwd.h"

struct Instance;

void createPirateHat();

// Puts the hat on anybody's head bone. Null when it cannot be made.
Instance* putPirateHatOn(Instance* wearer, RwFrame* head);

// The mask lasts as long as the hero's mask clip. The two models take turns.
void createIdleMask(Instance* hero);
void idleMaskCode(Instance* mask);
