// The big top's clowns, who follow the waypoints up a ladder, along the tightrope and down onto the trampoline.
#pragma once

#include "script/instance.h"
#include "script/types/setup_phase.h"

// What an acrobat does along a connector: its "path_set_flag:". Any other number is walked.
enum AcrobatLink : int {
    kLinkClimb = 1,
    kLinkWalk = 2,
    kLinkRope = 3,
    kLinkBounce = 4,
    kLinkCrawl = 5,
    kLinkDrop = 6,
};

void dffSetup_circusClown(int tocIndex);
bool scriptExe_setupAs_circusClown(SetupPhase phase, int index);
void circusClownCode(Instance* self);

bool isOnRope(const Instance* acrobat);

inline RwV3d feetOf(const Instance* acrobat) { return acrobat->pos + kAxisY * acrobat->bboxMin.y; }

// The two acrobats who use a piece of apparatus.
struct Troupe {
    bool searched = false;
    InstanceRef clownA;  // the nearer
    InstanceRef clownB;
};

// Looks for them on the first call, and says false. Later it deletes the apparatus unless both are there.
bool troupeIsReady(Instance* apparatus, Troupe& troupe);
