// The ghosts that Vorlak holds captive. Each is seen only by the trail of light that follows it.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// One that bobs in a cage.
void initCageGhost(Instance* cage);
void cageGhostCode(Instance* self);

// One that is shaken out of the giant. It circles the arena until it meets the hero, and gives him blue shots.
void initFreeGhost(const RwV3d& point, const RwV3d& direction);
void freeGhostCode(Instance* self);
void freeGhostChaseCode(Instance* self);

// One that leaves the pit for good, as the giant sinks into it.
void initEscapeGhost(const RwV3d& point, const RwV3d& velocity);
void escapeGhostCode(Instance* self);

// Any of them, with its trail.
void deleteGhost(Instance* ghost);
