// The swordsmen of the ghost ship's lower deck, who appear once the hold door has been blown open.
#pragma once

#include "script/instance.h"

// The clips of both kinds of pirate.
enum PirateClip : int {
    kPirateClipGetHit,
    kPirateClipIdle,
    kPirateClipFidget,
    kPirateClipAttack,
    kPirateClipWalk,
    kPirateClipRun,
    kPirateClipGun,
};

struct GhostPirate {
    float deckX = 0.0f;  // the ship's centre line
    int hitPoints = 0;   // below 0, he falls apart without being hit
};

// Loads a pirate's clips, and the pieces that he falls into.
void dffSetup_gPirate(int tocIndex);
void instSetup_gPirate(Instance* self);

// While he waits unseen, and afterwards.
void pirateWait(Instance* self);
void knight2Code(Instance* self);

// The bones and the skull of a pirate fly apart.
void scatterPirateBones(const RwV3d& pos);
