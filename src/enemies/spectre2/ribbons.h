// The ribbon spectre's ribbons: the one that it trails, the two of a charge, the one that it fires and the four that it
// dies in. Each creator takes the spectre.
#pragma once

struct Instance;

void createMainRibbon(Instance* owner);
void createChargeRibbons(Instance* owner);
void fireRibbonBlast(Instance* owner);
void createDeathRibbons(Instance* owner);

// Draws the whole main ribbon together at the tail, unseen, after the spectre has been moved.
void gatherMainRibbon(Instance* owner);

void spectre2TrailCB(Instance* self);
void spectre2BlastCB(Instance* self);
void spectre2ExplodeTrailCB(Instance* self);
