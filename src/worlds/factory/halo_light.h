// A coloured halo that stands by itself, made by "add_halo:".
#pragma once

#include "platform/engine/vector.h"

struct Instance;

struct HaloObject {
    RwRGBA colour;  // its alpha is as far as the halo fades in
};

// Returns its slot, or kNoSlot.
int create_halo_object(const RwV3d& pos, int red, int green, int blue, int alpha);

// Puts the halo into a pool that haloObj_drawCode draws.
void lightHaloObject(Instance* pool, RwRGBA colour);
void haloObj_drawCode(Instance* self);
