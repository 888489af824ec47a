// A swordsman who strolls about his territory and chases the hero out of it. Shots only make him block; nothing but
// a shield's touch fells him.
#pragma once

struct Instance;

void dffSetup_knight1(int tocIndex);
void instSetup_knight1(int slot);
void knightCode(Instance* self);

// A knight of the other kind, as a prop that only plays its clip.
void dffSetup_knight2();
void instSetup_knight2(Instance* self);
