// An arc is a jittering ribbon of light between two points. A chain is a controller that owns arcs, with sparks or
// halos at their ends, and may shock the hero.
#pragma once

#include "script/instance.h"

inline constexpr RwRGBA kArcColour{160, 160, 255, 255};

struct Arc {
    RwV3d arcStart;
    RwV3d arcEnd;
    bool arcFadeEnds = false;
};

// The effect work of an arc's particles.
struct ArcNode {
    RwV3d rest;  // its place on the straight line
};

// Makes a placed object a permanent, dangerous chain along its x axis, a tenth of its scale long.
void instSetup_electricChain(int index);

// A zap that goes by itself within a quarter of a second.
void init_electric_chain(const RwV3d& start, const RwV3d& end, bool withHalos, bool fadeEnds, bool shocksHero,
                         float arcSize = 0.1f);

// Deletes a chain with all its parts. Null is ignored.
void delete_electric_chain(Instance* chain);

// A bare arc, which lasts until its creator deletes it. Returns its slot, or kNoSlot.
int gen_arc(const RwV3d& start, const RwV3d& end, int nodes, RwRGBA colour, bool fadeEnds, float size);

void electricChainCode(Instance* self);
void arcCode(Instance* self);
void electricChainSparksCode(Instance* sparks);
