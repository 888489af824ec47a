// The carnival's ground enemy: he strolls about, throws freeze balls, and comes back a while after he has been beaten.
#pragma once

struct Instance;

// The clip is also his state, as is kClipFrozen.
enum ClownClip : int {
    kClownIdle1,
    kClownIdle2,
    kClownAttack,
    kClownDie,
    kClownHit1,
    kClownHit2,
    kClownRun,
    kClownWalk,
};

void dffSetup_clown(int tocIndex);
void instSetup_clown(int slot);

// The clown who lives in a tent. He has no code of his own: the tent calls clownCode for him. Null if none can be made.
Instance* createTentClown(Instance* tent);

void clownCode(Instance* self);
void clownDestroy(Instance* self);

// Beaten, and waiting to come back.
bool isClownAway(const Instance* clown);
