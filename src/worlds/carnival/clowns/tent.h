// A clown's tent. It takes three beatings, and then gives up what it hides: an activity block on the fairground, a
// small crank box at the jack-in-the-box.
#pragma once

struct Instance;

void dffSetup_tent();
void instSetup_tent(int slot);
void tentCode(Instance* self);
void tentDestroy(Instance* self);

// Stands where a tent fell before the mini-games were armed, and puts it up again once they are.
void lvl06_dormentTent_code(Instance* self);

// A collapsed tent stays, unseen, for as long as its clown does.
bool hasCollapsed(const Instance* tent);
